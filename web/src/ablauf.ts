// The step panel: a command's run forwards and backwards with its sentence,
// its pseudocode line and its working state's tables, and practice on it.
// The picture of each step comes from the core, as everything else does.
import type { Ablauf, Antwort, Bild, Kern, Schritt, Tabelle, Tafel, Uebung } from './kern';

const $ = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;
const esc = (s: string) => s.replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);

function tafelHtml(t: Tafel): string {
  const kopf = t.kopf.length ? `<tr>${t.kopf.map((k) => `<th scope="col">${esc(k)}</th>`).join('')}</tr>` : '';
  const zeilen = t.zeilen.map((z) => `<tr>${z.map((c) => {
    const klasse = c.markiert ? 'markiert' : c.fertig ? 'fertig' : '';
    const grund = c.grund ? ` aria-description="${esc(c.grund)}" title="${esc(c.grund)}"` : '';
    return `<td class="${klasse}"${grund}>${esc(c.text)}</td>`;
  }).join('')}</tr>`).join('');
  return `<table class="tafel"><caption>${esc(t.titel)}</caption>${kopf}${zeilen}</table>`;
}

export class Ablaufpanel {
  private schritt = 0;
  private anzahl = 0;
  private laeuft = false;
  private uebt = false;
  private befehl = -1;

  constructor(
    private readonly kern: Kern,
    private readonly tabelle: Tabelle,
    private readonly zeige: (b: Bild) => void,
    private readonly fehler: (a: Antwort<unknown>) => boolean,
    private readonly vorher: () => void,
  ) {
    const wahl = $<HTMLSelectElement>('ablaufbefehl');
    tabelle.befehle.forEach((b, nr) => {
      if (!b.schrittlauf) return;
      const o = document.createElement('option');
      o.value = String(nr);
      o.textContent = b.name;
      wahl.append(o);
    });
    const startfeld = () => {
      $('ablaufstart').hidden = !tabelle.befehle[Number(wahl.value)]?.mitStart;
    };
    wahl.addEventListener('change', startfeld);
    startfeld();
    $('ablaufstarten').addEventListener('click', () => this.starte(Number(wahl.value)));
    $('anfang').addEventListener('click', () => this.gehe(0));
    $('zurueckschritt').addEventListener('click', () => this.gehe(this.schritt - 1));
    $('weiter').addEventListener('click', () => this.gehe(this.schritt + 1));
    $('ende').addEventListener('click', () => this.gehe(this.anzahl - 1));
    $<HTMLInputElement>('regler').addEventListener('input', (ev) => this.gehe(Number((ev.target as HTMLInputElement).value)));
    $('ueben').addEventListener('click', () => this.uebe());
    $('antwortform').addEventListener('submit', (ev) => {
      ev.preventDefault();
      this.antworte(true);
    });
    $('antwort').addEventListener('input', () => this.antworte(false));
    $('schritte').addEventListener('keydown', (ev) => {
      if ((ev.target as HTMLElement).tagName === 'INPUT' && (ev.target as HTMLInputElement).type !== 'range') return;
      if (ev.key === 'ArrowRight') this.gehe(this.schritt + 1);
      else if (ev.key === 'ArrowLeft') this.gehe(this.schritt - 1);
      else if (ev.key === 'Home') this.gehe(0);
      else if (ev.key === 'End') this.gehe(this.anzahl - 1);
      else return;
      ev.preventDefault();
    });
  }

  get aktiv(): boolean { return this.laeuft; }
  get seite(): string | undefined { return this.laeuft ? this.tabelle.befehle[this.befehl]?.seite : undefined; }

  starte(befehl: number, start = $<HTMLInputElement>('ablaufstart').value): void {
    this.vorher();
    const a = this.kern.ablauf(befehl, start);
    if (this.fehler(a)) return;
    const lauf = a as Ablauf;
    this.befehl = befehl;
    this.laeuft = true;
    this.uebt = false;
    $<HTMLSelectElement>('ablaufbefehl').value = String(befehl);
    $('code').innerHTML = lauf.code.map((z) => `<li style="padding-left:${1.2 + 1.5 * z.tiefe}em">${esc(z.text)}</li>`).join('');
    $('schrittleiste').hidden = false;
    $('uebung').hidden = true;
    $('ueben').removeAttribute('disabled');
    $('ueben').setAttribute('aria-pressed', 'false');
    this.zeigeSchritt(lauf);
  }

  verwirf(): void {
    if (!this.laeuft) return;
    this.laeuft = false;
    this.uebt = false;
    $('schrittleiste').hidden = true;
    $('uebung').hidden = true;
    $('ueben').setAttribute('disabled', '');
    $('schrittext').textContent = '';
    $('code').innerHTML = '';
    $('tafeln').innerHTML = '';
  }

  gehe(k: number): void {
    if (!this.laeuft) return;
    const s = this.kern.schritt(Math.max(0, Math.min(k, this.anzahl - 1)));
    if (!this.fehler(s)) this.zeigeSchritt(s as Schritt);
  }

  private zeigeSchritt(s: Schritt): void {
    this.schritt = s.schritt;
    this.anzahl = s.anzahl;
    const regler = $<HTMLInputElement>('regler');
    regler.max = String(s.anzahl - 1);
    regler.value = String(s.schritt);
    $('schrittzahl').textContent = `${s.schritt} / ${s.anzahl - 1}`;
    $('schrittext').textContent = s.text;
    Array.from($('code').children).forEach((li, i) => li.classList.toggle('jetzt', i === s.zeile));
    $('tafeln').innerHTML = s.tafeln.map(tafelHtml).join('') + s.angaben.map((a) => `<div>${esc(a)}</div>`).join('');
    this.zeige(s.bild);
  }

  private uebe(): void {
    if (!this.laeuft) return;
    const u = this.kern.ueben();
    if (this.fehler(u)) return;
    this.uebt = true;
    $('uebung').hidden = false;
    $('ueben').setAttribute('aria-pressed', 'true');
    $<HTMLInputElement>('antwort').value = '';
    this.zeigeUebung(u as Uebung);
    $('antwort').focus();
  }

  // A click in the picture answers a question for a node or an edge.
  klicke(art: 'knoten' | 'kante', index: number): boolean {
    if (!this.uebt || !this.offen || (this.offen.art !== 0 && this.offen.art !== 1)) return false;
    const u = this.kern.klicke(art === 'knoten' ? 1 : 2, index);
    if (!u.fehler) this.zeigeUebung(u as Uebung);
    return true;
  }

  private offen: Uebung | null = null;

  private antworte(abgeschickt: boolean): void {
    if (!this.uebt) return;
    const feld = $<HTMLInputElement>('antwort');
    const zellen = [...document.querySelectorAll<HTMLInputElement>('#tafeln input[data-knoten]')];
    if (this.offen?.art === 2 && zellen.length > 0) {
      if (!abgeschickt) return;
      const u = this.kern.trage(zellen.map((z): [number, string] => [Number(z.dataset.knoten), z.value]));
      if (!this.fehler(u)) this.zeigeUebung(u as Uebung);
      return;
    }
    const u = this.kern.antworte(feld.value, abgeschickt);
    if (this.fehler(u)) return;
    const uebung = u as Uebung;
    // An answer taken, right or wrong, clears the field for the next one.
    if (abgeschickt && uebung.folge !== 0 && uebung.folge !== 1) feld.value = '';
    this.zeigeUebung(uebung);
  }

  private zeigeUebung(u: Uebung): void {
    this.offen = u;
    $('uebungsfrage').textContent = u.frage;
    $('anleitung').textContent = u.anleitung;
    // A choice is a row of buttons, one per choice.
    const wahlen = document.createElement('div');
    u.wahlen.forEach((w, i) => {
      const knopf = document.createElement('button');
      knopf.type = 'button';
      knopf.textContent = w;
      knopf.addEventListener('click', () => {
        const a = this.kern.waehle(i);
        if (!this.fehler(a)) this.zeigeUebung(a as Uebung);
      });
      wahlen.append(knopf);
    });
    $('anleitung').append(wahlen);
    const r = $('rueckmeldung');
    r.textContent = u.rueckmeldung;
    r.className = u.folge === 2 ? 'richtig' : u.folge >= 3 ? 'falsch' : '';
    $('punktestand').textContent = [u.stand, ...u.falsche].filter(Boolean).join('\n');
    $('antwortform').hidden = u.fertig;
    this.zeigeSchritt(u);
    // Numbers go into the open cells of the first table, Enter checks them.
    if (u.art === 2) {
      const tafel = $('tafeln').querySelector('table.tafel');
      for (const k of u.zellen) {
        const zeile = tafel?.querySelectorAll('tr')[k];
        const zelle = zeile?.querySelectorAll('td,th')[u.spalte];
        if (!zelle) continue;
        const feld = document.createElement('input');
        feld.dataset.knoten = String(k);
        feld.size = 4;
        feld.setAttribute('aria-label', `${zeile?.firstElementChild?.textContent ?? ''} ${tafel?.querySelectorAll('th')[u.spalte]?.textContent ?? ''}`);
        feld.addEventListener('keydown', (ev) => {
          if (ev.key !== 'Enter') return;
          ev.preventDefault();
          this.antworte(true);
        });
        zelle.replaceChildren(feld);
      }
      (tafel?.querySelector('input') as HTMLInputElement | null)?.focus();
    }
  }
}

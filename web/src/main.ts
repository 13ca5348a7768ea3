// The page: the two lists, their adjacency matrix and picture as they are
// typed, every command of the core's table with its result, graph files and
// the examples. Every word of the program comes from the core.
import { zeichne } from './bild';
import { Kern, type Fehler, type Geoeffnet, type Antwort } from './kern';

const $ = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

function zeigeFehler(f: Fehler): void {
  $('ergebnis').hidden = false;
  $('text').textContent = f.meldung;
  $('fakten').textContent = f.details;
  $('hinweise').textContent = '';
  $('ergebnis').classList.add('fehler');
  if (f.liste && f.zeile) {
    // The line the error is about, selected as the window selects it.
    const feld = $<HTMLTextAreaElement>(f.liste);
    const zeilen = feld.value.split('\n');
    const anfang = zeilen.slice(0, f.zeile - 1).join('\n').length + (f.zeile > 1 ? 1 : 0);
    feld.focus();
    feld.setSelectionRange(anfang, anfang + (zeilen[f.zeile - 1] ?? '').length);
  }
}

async function start(): Promise<void> {
  const kern = await Kern.laden();
  const tabelle = kern.tabelle();
  const knoten = $<HTMLTextAreaElement>('knoten');
  const kanten = $<HTMLTextAreaElement>('kanten');
  const svg = document.getElementById('bild') as unknown as SVGSVGElement;
  $('knotenname').textContent = tabelle.listen[0];
  $('kantenname').textContent = tabelle.listen[1];

  const folge = () => {
    const a = kern.listen(knoten.value, kanten.value);
    if (a.fehler) return zeigeFehler(a.fehler);
    // Lines that do not read leave the matrix as it was, greyed, as in the window.
    const matrix = $('matrix');
    matrix.title = a.nichtGelesen;
    matrix.classList.toggle('veraltet', a.nichtGelesen !== '');
    if (!a.nichtGelesen) {
      const kopf = `<tr><th></th>${a.matrix.namen.map((n) => `<th>${esc(n)}</th>`).join('')}</tr>`;
      const zeilen = a.matrix.zellen.map((z, i) => `<tr><th>${esc(a.matrix.namen[i])}</th>${z.map((c) => `<td>${esc(c)}</td>`).join('')}</tr>`);
      matrix.innerHTML = kopf + zeilen.join('');
    }
    zeichne(svg, a.bild);
  };
  knoten.addEventListener('input', folge);
  kanten.addEventListener('input', folge);

  // The commands by family, a separator where families share a menu.
  const leiste = $('befehle');
  tabelle.familien.forEach((f, i) => {
    const befehle = tabelle.befehle.map((b, nr) => ({ b, nr })).filter(({ b }) => b.familie === i);
    if (befehle.length === 0) return;
    let gruppe = leiste.lastElementChild as HTMLElement | null;
    if (!gruppe || gruppe.dataset.menue !== f.menue) {
      gruppe = document.createElement('fieldset');
      gruppe.dataset.menue = f.menue;
      gruppe.innerHTML = `<legend>${esc(f.name)}</legend>`;
      leiste.append(gruppe);
    } else {
      gruppe.append(document.createElement('hr'));
    }
    for (const { b, nr } of befehle) {
      const knopf = document.createElement('button');
      knopf.textContent = b.name;
      knopf.dataset.aktion = b.aktion;
      if (b.taste) knopf.title = b.taste;
      knopf.addEventListener('click', () => {
        let startwert = '';
        if (b.mitStart) {
          const antwort = prompt(`${tabelle.startfrage.titel}: ${tabelle.startfrage.frage}`, tabelle.startfrage.vorgabe);
          startwert = antwort ?? tabelle.startfrage.vorgabe;
        }
        const e = kern.befehl(knoten.value, kanten.value, nr, startwert);
        if (e.fehler) return zeigeFehler(e.fehler);
        $('ergebnis').hidden = false;
        $('ergebnis').classList.remove('fehler');
        $('titel').textContent = b.name;
        $('text').textContent = e.text;
        $('fakten').textContent = e.fakten;
        $('hinweise').textContent = e.hinweise;
        zeichne(svg, e.bild);
      });
      gruppe.append(knopf);
    }
  });

  const uebernimm = (a: Antwort<Geoeffnet>) => {
    if (a.fehler) return zeigeFehler(a.fehler);
    knoten.value = a.knoten;
    kanten.value = a.kanten;
    $('ergebnis').hidden = true;
    folge();
  };

  const beispiele = $<HTMLSelectElement>('beispiele');
  tabelle.beispiele.forEach((b, i) => {
    const o = document.createElement('option');
    o.value = String(i);
    o.textContent = b.gruppe ? `${b.gruppe}: ${b.name}` : b.name;
    o.title = b.legende;
    beispiele.append(o);
  });
  beispiele.addEventListener('change', () => {
    if (beispiele.value !== '') uebernimm(kern.beispiel(Number(beispiele.value)));
    beispiele.value = '';
  });

  $<HTMLInputElement>('datei').addEventListener('change', async (ev) => {
    const input = ev.target as HTMLInputElement;
    const datei = input.files?.[0];
    if (datei) uebernimm(kern.oeffnen(new Uint8Array(await datei.arrayBuffer())));
    input.value = '';
  });

  $('speichern').addEventListener('click', () => {
    const bytes = kern.speichern(knoten.value, kanten.value);
    if (!(bytes instanceof Uint8Array)) return zeigeFehler(bytes);
    const a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
    a.download = 'graph.txt';
    a.click();
    URL.revokeObjectURL(a.href);
  });

  folge();
  document.body.dataset.bereit = String(Math.round(performance.now()));
}

function esc(s: string): string {
  return s.replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);
}

start().catch((e) => {
  document.body.textContent = String(e);
});

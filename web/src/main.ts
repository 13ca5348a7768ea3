// The page: the two lists, their adjacency matrix and picture as they are
// typed, every command of the core's table with its result, editing in the
// picture with one undo history, step runs and practice, tasks and
// worksheets, files in and out, and the handbook. Every word of the program
// comes from the core.
import { Ablaufpanel } from './ablauf';
import { Bildbearbeitung } from './bearbeiten';
import { zeichne } from './bild';
import { setzeBlatt } from './blatt';
import { Handbuch } from './handbuch';
import { Edit, Kern, neuerKern, type Antwort, type Bild, type Blatt, type Fehler, type Geoeffnet, type Stand } from './kern';

const $ = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

function zeigeFehler(f: Fehler): void {
  $('ergebnis').hidden = false;
  $('titel').textContent = '';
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

// A file for the user to keep, as the browser downloads it.
function lade(name: string, daten: BlobPart, typ: string): void {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(new Blob([daten], { type: typ }));
  a.download = name;
  a.click();
  setTimeout(() => URL.revokeObjectURL(a.href), 1000);
}

// The picture as a file of its own: its styles written into it.
function svgText(svg: SVGSVGElement): string {
  const kopie = svg.cloneNode(true) as SVGSVGElement;
  kopie.setAttribute('xmlns', 'http://www.w3.org/2000/svg');
  const [, , w, h] = (svg.getAttribute('viewBox') ?? '0 0 1000 1000').split(' ').map(Number);
  kopie.setAttribute('width', String(w));
  kopie.setAttribute('height', String(h));
  const stil = document.createElementNS('http://www.w3.org/2000/svg', 'style');
  stil.textContent = 'text{text-anchor:middle;dominant-baseline:central;font-family:sans-serif}'
    + 'text.gewicht,text.wert{fill:#00408a;paint-order:stroke;stroke:#fff;stroke-width:6px}';
  kopie.insertBefore(stil, kopie.firstChild);
  const grund = document.createElementNS('http://www.w3.org/2000/svg', 'rect');
  grund.setAttribute('width', String(w));
  grund.setAttribute('height', String(h));
  grund.setAttribute('fill', '#fff');
  kopie.insertBefore(grund, stil.nextSibling);
  return new XMLSerializer().serializeToString(kopie);
}

async function pngDaten(svg: SVGSVGElement): Promise<Blob> {
  const text = svgText(svg);
  const bild = new Image();
  bild.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(text);
  await bild.decode();
  const leinwand = document.createElement('canvas');
  leinwand.width = bild.naturalWidth || 1000;
  leinwand.height = bild.naturalHeight || 1000;
  leinwand.getContext('2d')?.drawImage(bild, 0, 0);
  return await new Promise((fertig, fehler) => leinwand.toBlob((b) => (b ? fertig(b) : fehler(new Error('PNG'))), 'image/png'));
}

async function start(): Promise<void> {
  const kern = await Kern.laden();
  const tabelle = kern.tabelle();
  const knoten = $<HTMLTextAreaElement>('knoten');
  const kanten = $<HTMLTextAreaElement>('kanten');
  const gerichtet = $<HTMLInputElement>('gerichtet');
  const svg = document.getElementById('bild') as unknown as SVGSVGElement;
  $('knotenname').textContent = tabelle.listen[0];
  $('kantenname').textContent = tabelle.listen[1];

  const fehler = (a: Antwort<unknown>): boolean => {
    if (!a.fehler) return false;
    zeigeFehler(a.fehler);
    return true;
  };
  const melde = (text: string) => { $('meldung').textContent = text; };

  // What the picture shows has one owner: the lists, a result, or a step.
  let bild: Bild | null = null;
  const zeige = (b: Bild) => {
    bild = b;
    zeichne(svg, b, bearbeitung.wahl);
  };

  // Typing is taken into the history after a pause, as one step.
  let tippen: number | undefined;
  const merke = () => {
    if (tippen === undefined) return;
    clearTimeout(tippen);
    tippen = undefined;
    const s = kern.merke(knoten.value, kanten.value);
    if (!s.fehler) knoepfe(s);
  };
  const knoepfe = (s: Stand) => {
    $<HTMLButtonElement>('zurueck').disabled = !s.zurueck;
    $<HTMLButtonElement>('vor').disabled = !s.vor;
    gerichtet.checked = s.gerichtet;
  };

  const folge = () => {
    const a = kern.listen(knoten.value, kanten.value);
    if (a.fehler) return zeigeFehler(a.fehler);
    // Lines that do not read leave the matrix as it was, greyed, as in the window.
    const matrix = $('matrix');
    matrix.title = a.nichtGelesen;
    matrix.classList.toggle('veraltet', a.nichtGelesen !== '');
    if (!a.nichtGelesen) {
      const kopf = `<tr><th></th>${a.matrix.namen.map((n) => `<th scope="col">${esc(n)}</th>`).join('')}</tr>`;
      const zeilen = a.matrix.zellen.map((z, i) => `<tr><th scope="row">${esc(a.matrix.namen[i])}</th>${z.map((c) => `<td>${esc(c)}</td>`).join('')}</tr>`);
      matrix.innerHTML = kopf + zeilen.join('');
    }
    zeige(a.bild);
  };

  // A state from the history, a file or a task: into the boxes, as it is.
  const uebernimm = (a: Antwort<Stand>) => {
    if (a.fehler) {
      melde(a.fehler.meldung);
      if (bild) zeichne(svg, bild, bearbeitung.wahl);
      return;
    }
    knoten.value = a.knoten;
    kanten.value = a.kanten;
    knoepfe(a);
    melde(a.meldung ?? '');
    ablauf.verwirf();
    folge();
  };

  const bearbeitung = new Bildbearbeitung(svg, kern, uebernimm, () => bild && zeichne(svg, bild, bearbeitung.wahl), merke);
  const ablauf = new Ablaufpanel(kern, tabelle, zeige, fehler, merke);
  bearbeitung.antwort = (art, index) => ablauf.klicke(art, index);
  const handbuch = new Handbuch($<HTMLDialogElement>('handbuch'), $('handbuchinhalt'));

  const getippt = () => {
    ablauf.verwirf();
    $('frage').hidden = true;
    folge();
    clearTimeout(tippen);
    tippen = window.setTimeout(merke, 400);
  };
  knoten.addEventListener('input', getippt);
  kanten.addEventListener('input', getippt);

  const zurueck = () => { merke(); uebernimm(kern.zurueck()); };
  const vor = () => { merke(); uebernimm(kern.vor()); };
  $('zurueck').addEventListener('click', zurueck);
  $('vor').addEventListener('click', vor);
  gerichtet.addEventListener('change', () => {
    merke();
    uebernimm(kern.bearbeite(Edit.Gerichtet, gerichtet.checked ? 1 : 0));
  });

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
        merke();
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
        ablauf.verwirf();
        zeige(e.bild);
      });
      gruppe.append(knopf);
    }
  });

  const oeffne = (a: Antwort<Geoeffnet>) => {
    if (a.fehler) return zeigeFehler(a.fehler);
    $('ergebnis').hidden = true;
    $('frage').hidden = true;
    const s = kern.merke(a.knoten, a.kanten);
    uebernimm({ ...s, meldung: a.meldung });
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
    merke();
    if (beispiele.value !== '') oeffne(kern.beispiel(Number(beispiele.value)));
    beispiele.value = '';
  });

  const oeffneDatei = async (datei: File) => {
    merke();
    oeffne(kern.oeffnen(new Uint8Array(await datei.arrayBuffer())));
  };
  $<HTMLInputElement>('datei').addEventListener('change', async (ev) => {
    const input = ev.target as HTMLInputElement;
    const datei = input.files?.[0];
    if (datei) await oeffneDatei(datei);
    input.value = '';
  });
  // A file dropped anywhere onto the page opens as "Öffnen..." opens it.
  document.addEventListener('dragover', (ev) => ev.preventDefault());
  document.addEventListener('drop', async (ev) => {
    const datei = ev.dataTransfer?.files?.[0];
    if (!datei) return;
    ev.preventDefault();
    await oeffneDatei(datei);
  });

  $('speichern').addEventListener('click', () => {
    merke();
    const bytes = kern.speichern(knoten.value, kanten.value);
    if (!(bytes instanceof Uint8Array)) return zeigeFehler(bytes);
    lade('graph.txt', bytes, 'text/plain');
  });

  const exportwahl = $<HTMLSelectElement>('export');
  exportwahl.addEventListener('change', async () => {
    const format = exportwahl.value;
    exportwahl.value = '';
    merke();
    if (format === 'svg') return lade('graph.svg', svgText(svg), 'image/svg+xml');
    if (format === 'png') return lade('graph.png', await pngDaten(svg), 'image/png');
    if (format === 'tikz' || format === 'dot' || format === 'graphml') {
      const t = kern.exportiere(format);
      if (fehler(t)) return;
      const endung = { tikz: 'tex', dot: 'gv', graphml: 'graphml' }[format];
      lade(`graph.${endung}`, t.text, 'text/plain;charset=utf-8');
    }
  });

  // Tasks: the commands that have them, the levels, a seed.
  const aufgabenbefehl = $<HTMLSelectElement>('aufgabenbefehl');
  tabelle.befehle.forEach((b, nr) => {
    if (!b.aufgaben) return;
    const o = document.createElement('option');
    o.value = String(nr);
    o.textContent = b.name;
    aufgabenbefehl.append(o);
  });
  const stufe = $<HTMLSelectElement>('stufe');
  tabelle.stufen.forEach((s, i) => {
    const o = document.createElement('option');
    o.value = String(i);
    o.textContent = s;
    stufe.append(o);
  });
  stufe.value = '1';
  const startwert = $<HTMLInputElement>('startwert');
  $('aufgabe').addEventListener('click', () => {
    merke();
    const a = kern.aufgabe(Number(aufgabenbefehl.value), Number(stufe.value), Number(startwert.value), 1);
    if (fehler(a)) return;
    $('ergebnis').hidden = true;
    uebernimm(a);
    $('frage').textContent = a.frage;
    $('frage').hidden = false;
    $<HTMLSelectElement>('ablaufbefehl').value = aufgabenbefehl.value;
  });
  const blatt = (anzahl: number): Blatt | null => {
    const b = kern.arbeitsblatt([Number(aufgabenbefehl.value)], Number(stufe.value), Number(startwert.value), anzahl);
    if (fehler(b)) return null;
    setzeBlatt($('blatt'), b);
    return b;
  };
  $('arbeitsblatt').addEventListener('click', () => {
    if (blatt(2)) window.print();
  });

  $('hilfe').addEventListener('click', () => handbuch.zeige(ablauf.seite ?? 'index.md'));

  document.addEventListener('keydown', (ev) => {
    const strg = ev.ctrlKey || ev.metaKey;
    if (strg && !ev.shiftKey && ev.key.toLowerCase() === 'z') zurueck();
    else if (strg && (ev.key.toLowerCase() === 'y' || (ev.shiftKey && ev.key.toLowerCase() === 'z'))) vor();
    else if (ev.key === 'F1') handbuch.zeige(ablauf.seite ?? 'index.md');
    else if (strg && ev.key.toLowerCase() === 'u') $('ueben').click();
    else return;
    ev.preventDefault();
  });

  folge();
  // For the page's tests: the worksheet without the print dialog, a module of its own.
  Object.assign(window, { graphenBlatt: (n: number) => blatt(n) !== null, graphenNeuerKern: neuerKern });
  document.body.dataset.bereit = String(Math.round(performance.now()));
}

function esc(s: string): string {
  return s.replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);
}

start().catch((e) => {
  document.body.textContent = String(e);
});

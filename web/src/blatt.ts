// The worksheet as the browser prints it: A4 pages from the core's form
// model, each task's question, picture and empty form, then the key.
import { zeichne } from './bild';
import type { Blatt, Blattseite, Formteil } from './kern';

const esc = (s: string) => s.replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);

function formteil(t: Formteil): string {
  const titel = t.titel ? `<div><strong>${esc(t.titel)}</strong></div>` : '';
  switch (t.art) {
    case 'tabelle': {
      const kopf = t.kopf.length ? `<tr>${t.kopf.map((k) => `<th>${esc(k)}</th>`).join('')}</tr>` : '';
      const zeilen = t.zeilen.map((z) => `<tr>${z.map((c) => `<td class="${c.markiert ? 'markiert' : ''}">${esc(c.text)}</td>`).join('')}</tr>`).join('');
      return `${titel}<table class="form">${kopf}${zeilen}</table>`;
    }
    case 'kaestchen':
      return `${titel}<table class="form"><tr>${(t.zeilen[0] ?? []).map((c) => `<td>${esc(c.text)}</td>`).join('')}</tr></table>`;
    case 'antwort':
      return `<div>${esc(t.titel)} <span class="antwortlinie">${esc(t.zeilen[0]?.[0]?.text ?? '')}</span></div>`;
    case 'hinweis':
      return `<p>${esc(t.titel)}</p>`;
  }
}

function seite(kopf: string, titel: string, frage: string, s: Blattseite, fuss: string): HTMLElement {
  const d = document.createElement('section');
  d.className = 'blattseite';
  d.innerHTML = `${kopf}<h2>${esc(titel)}</h2>${frage ? `<p>${esc(frage)}</p>` : ''}`;
  const svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
  zeichne(svg, s.bild);
  d.append(svg);
  const form = document.createElement('div');
  form.innerHTML = s.teile.map(formteil).join('') + `<div class="fuss">${esc(fuss)}</div>`;
  d.append(form);
  return d;
}

export function setzeBlatt(ziel: HTMLElement, b: Blatt): void {
  ziel.replaceChildren();
  const kopf = `<div class="kopf"><strong>${esc(b.titel)}</strong><span>${esc(b.namensfeld)} ________________</span><span>${esc(b.klassenfeld)} ______</span><span>${esc(b.datumsfeld)} __________</span></div>`;
  const loesungskopf = `<div class="kopf"><strong>${esc(b.loesungstitel)}</strong></div>`;
  for (const a of b.aufgaben) ziel.append(seite(kopf, a.titel, a.frage, a.aufgabe, b.fusszeile));
  for (const a of b.aufgaben) ziel.append(seite(loesungskopf, a.loesungstitel, '', a.loesung, b.fusszeile));
}

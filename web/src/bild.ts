// The core's picture model as SVG: circles, curves and labels where the core
// placed them; the page only paints. Each drawn node and line carries its
// number, so that the page can tell the core what a pointer touched.
import type { Bild } from './kern';

const SVG = 'http://www.w3.org/2000/svg';

// Fill of a node by its state: normal, waiting, marked, visited, done.
const Fuellung = ['#ffffff', '#fff3b0', '#ffc38a', '#bfe0ff', '#d0d0d0'];

export function el(name: string, attrs: Record<string, string | number>, text?: string): SVGElement {
  const e = document.createElementNS(SVG, name);
  for (const [k, v] of Object.entries(attrs)) e.setAttribute(k, String(v));
  if (text !== undefined) e.textContent = text;
  return e;
}

// What is chosen for an edit, shown as a ring or a broad line.
export interface Wahl { art: '' | 'knoten' | 'kante'; index: number }

export function zeichne(svg: SVGSVGElement, b: Bild, wahl: Wahl = { art: '', index: 0 }): void {
  svg.replaceChildren();
  svg.setAttribute('viewBox', `0 0 ${b.seite} ${b.hoehe}`);
  const s = b.schrift;
  b.kanten.forEach((k, i) => {
    const [ax, ay, c1x, c1y, c2x, c2y, bx, by] = k.kurve;
    const g = el('g', { 'data-linie': i });
    if (wahl.art === 'kante' && wahl.index === i)
      g.append(el('path', { d: `M${ax} ${ay}C${c1x} ${c1y} ${c2x} ${c2y} ${bx} ${by}`, fill: 'none', stroke: '#6aa7ff', 'stroke-width': 18, 'stroke-opacity': 0.6 }));
    const farbe = k.aktuell ? '#e07000' : k.markiert ? '#c00000' : '#000';
    g.append(el('path', {
      d: `M${ax} ${ay}C${c1x} ${c1y} ${c2x} ${c2y} ${bx} ${by}`, fill: 'none',
      stroke: farbe, 'stroke-width': k.markiert || k.aktuell ? 8 : 3,
    }));
    // An arc's head, where the core puts it.
    if (k.pfeil) {
      const [sx, sy, lx, ly, rx, ry] = k.pfeil;
      g.append(el('polygon', { points: `${sx},${sy} ${lx},${ly} ${rx},${ry}`, fill: farbe, class: 'pfeil' }));
    }
    if (k.gewicht)
      g.append(el('text', { x: k.ex, y: k.ey, class: 'gewicht', 'font-size': 26 * s }, k.gewicht));
    for (const [n, x, y] of k.nummern) {
      g.append(el('circle', { cx: x, cy: y, r: 17 * s, fill: '#fff', stroke: '#c00000', 'stroke-width': 2 }));
      g.append(el('text', { x, y, class: 'nummer', 'font-size': 22 * s }, String(n)));
    }
    svg.append(g);
  });
  b.knoten.forEach((k, i) => {
    const g = el('g', { 'data-knoten': i + 1 });
    if (wahl.art === 'knoten' && wahl.index === i + 1)
      g.append(el('circle', { cx: k.x, cy: k.y, r: b.radius + 14, fill: 'none', stroke: '#6aa7ff', 'stroke-width': 10 }));
    if (k.start)
      g.append(el('circle', { cx: k.x, cy: k.y, r: b.radius + 9, fill: 'none', stroke: '#000', 'stroke-width': 3 }));
    g.append(el('circle', {
      cx: k.x, cy: k.y, r: b.radius, fill: k.farbe || (Fuellung[k.zustand] ?? '#fff'),
      stroke: k.aktuell ? '#e07000' : '#000', 'stroke-width': k.aktuell ? 7 : 3,
      'stroke-dasharray': k.platzhalter ? '8 6' : 'none',
    }));
    const name = el('text', { x: k.x, y: k.y, class: 'name', 'font-size': 34 * Math.min(s, 1.5) }, k.name);
    if (k.schriftfarbe)
      name.setAttribute('fill', k.schriftfarbe);
    g.append(name);
    if (k.wert)
      g.append(el('text', { x: k.wx, y: k.wy, class: 'wert', 'font-size': 26 * s }, k.wert));
    if (k.nummer)
      g.append(el('text', { x: k.x + b.radius, y: k.y - b.radius, class: 'nummer', 'font-size': 22 * s }, String(k.nummer)));
    svg.append(g);
  });
  if (b.unterschrift)
    svg.append(el('text', { x: b.seite / 2, y: b.seite + 35, class: 'unterschrift', 'font-size': 30 }, b.unterschrift));
  // A screen reader hears the caption; the picture itself is the lists'.
  svg.setAttribute('aria-label', [b.unterschrift, b.knotenwerte, b.knotennummern].filter(Boolean).join('. '));
}

// A point of the page in the picture's units.
export function bildpunkt(svg: SVGSVGElement, clientX: number, clientY: number): { x: number; y: number } {
  const m = svg.getScreenCTM();
  if (!m) return { x: 0, y: 0 };
  const p = new DOMPoint(clientX, clientY).matrixTransform(m.inverse());
  return { x: p.x, y: p.y };
}

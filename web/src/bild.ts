// The core's picture model as SVG: circles, curves and labels where the core
// placed them; the page only paints.
import type { Bild } from './kern';

const SVG = 'http://www.w3.org/2000/svg';

// Fill of a node by its state: normal, waiting, marked, visited, done.
const Fuellung = ['#ffffff', '#fff3b0', '#ffc38a', '#bfe0ff', '#d0d0d0'];

function el(name: string, attrs: Record<string, string | number>, text?: string): SVGElement {
  const e = document.createElementNS(SVG, name);
  for (const [k, v] of Object.entries(attrs)) e.setAttribute(k, String(v));
  if (text !== undefined) e.textContent = text;
  return e;
}

export function zeichne(svg: SVGSVGElement, b: Bild): void {
  svg.replaceChildren();
  svg.setAttribute('viewBox', `0 0 ${b.seite} ${b.hoehe}`);
  const s = b.schrift;
  for (const k of b.kanten) {
    const [ax, ay, c1x, c1y, c2x, c2y, bx, by] = k.kurve;
    svg.append(el('path', {
      d: `M${ax} ${ay}C${c1x} ${c1y} ${c2x} ${c2y} ${bx} ${by}`, fill: 'none',
      stroke: k.aktuell ? '#e07000' : k.markiert ? '#c00000' : '#000', 'stroke-width': k.markiert || k.aktuell ? 8 : 3,
    }));
    if (k.gewicht)
      svg.append(el('text', { x: k.ex, y: k.ey, class: 'gewicht', 'font-size': 26 * s }, k.gewicht));
    for (const [n, x, y] of k.nummern) {
      svg.append(el('circle', { cx: x, cy: y, r: 17 * s, fill: '#fff', stroke: '#c00000', 'stroke-width': 2 }));
      svg.append(el('text', { x, y, class: 'nummer', 'font-size': 22 * s }, String(n)));
    }
  }
  for (const k of b.knoten) {
    if (k.start)
      svg.append(el('circle', { cx: k.x, cy: k.y, r: b.radius + 9, fill: 'none', stroke: '#000', 'stroke-width': 3 }));
    svg.append(el('circle', {
      cx: k.x, cy: k.y, r: b.radius, fill: k.farbe || (Fuellung[k.zustand] ?? '#fff'),
      stroke: k.aktuell ? '#e07000' : '#000', 'stroke-width': k.aktuell ? 7 : 3,
      'stroke-dasharray': k.platzhalter ? '8 6' : 'none',
    }));
    const name = el('text', { x: k.x, y: k.y, class: 'name', 'font-size': 34 * Math.min(s, 1.5) }, k.name);
    if (k.schriftfarbe)
      name.setAttribute('fill', k.schriftfarbe);
    svg.append(name);
    if (k.wert)
      svg.append(el('text', { x: k.wx, y: k.wy, class: 'wert', 'font-size': 26 * s }, k.wert));
    if (k.nummer)
      svg.append(el('text', { x: k.x + b.radius, y: k.y - b.radius, class: 'nummer', 'font-size': 22 * s }, String(k.nummer)));
  }
  if (b.unterschrift)
    svg.append(el('text', { x: b.seite / 2, y: b.seite + 35, class: 'unterschrift', 'font-size': 30 }, b.unterschrift));
}

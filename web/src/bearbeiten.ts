// Editing in the picture, by mouse, pen, touch and keys: the core says what
// a point hits and makes every edit a change of the lists' lines; the page
// only forwards. A drag moves a node; a drag with the right button or Shift,
// or one that starts on the chosen node, draws an edge to the node where it
// ends; a double click makes a node in the empty, renames a node or changes
// a weight; Entf removes what is chosen; Tab walks through the picture.
import { bildpunkt, el, type Wahl } from './bild';
import { Edit, type Antwort, type Kern, type Stand, type Treffer } from './kern';

interface Zug { art: 'ziehen' | 'kante'; von: number; x0: number; y0: number; bewegt: boolean; id: number }

export class Bildbearbeitung {
  wahl: Wahl = { art: '', index: 0 };
  // While practising, a click on a node or an edge is an answer.
  antwort: (art: 'knoten' | 'kante', index: number) => boolean = () => false;
  private zug: Zug | null = null;
  private linie: SVGElement | null = null;

  constructor(
    private readonly svg: SVGSVGElement,
    private readonly kern: Kern,
    // Takes a changed state into the lists; the refused edit's message.
    private readonly uebernimm: (a: Antwort<Stand>) => void,
    private readonly neuGezeichnet: () => void,
    private readonly vorher: () => void,
  ) {
    svg.addEventListener('contextmenu', (ev) => ev.preventDefault());
    svg.addEventListener('pointerdown', (ev) => this.runter(ev));
    svg.addEventListener('pointermove', (ev) => this.bewege(ev));
    svg.addEventListener('pointerup', (ev) => this.hoch(ev));
    svg.addEventListener('pointercancel', () => this.abbrechen());
    svg.addEventListener('dblclick', (ev) => this.doppelt(ev));
    svg.addEventListener('keydown', (ev) => this.taste(ev));
  }

  private treffer(ev: { clientX: number; clientY: number }): Treffer & { x: number; y: number } {
    const p = bildpunkt(this.svg, ev.clientX, ev.clientY);
    const t = this.kern.treffer(p.x, p.y);
    return { art: t.fehler ? '' : t.art, index: t.fehler ? 0 : t.index, ...p };
  }

  private waehle(w: Wahl): void {
    this.wahl = w;
    this.neuGezeichnet();
  }

  private runter(ev: PointerEvent): void {
    this.vorher();
    this.svg.focus();
    const t = this.treffer(ev);
    if (t.art !== '' && this.antwort(t.art, t.index)) return;
    if (t.art !== 'knoten') {
      this.waehle(t);
      return;
    }
    const kante = ev.button === 2 || ev.shiftKey || (this.wahl.art === 'knoten' && this.wahl.index === t.index);
    this.zug = { art: kante ? 'kante' : 'ziehen', von: t.index, x0: t.x, y0: t.y, bewegt: false, id: ev.pointerId };
    this.svg.setPointerCapture(ev.pointerId);
    if (!kante) this.waehle(t);
  }

  private bewege(ev: PointerEvent): void {
    const z = this.zug;
    if (!z || z.id !== ev.pointerId) return;
    const p = bildpunkt(this.svg, ev.clientX, ev.clientY);
    z.bewegt = z.bewegt || Math.hypot(p.x - z.x0, p.y - z.y0) > 8;
    if (!z.bewegt) return;
    if (z.art === 'ziehen') {
      // The node goes with the pointer; its lines follow when it is let go.
      const g = this.svg.querySelector(`g[data-knoten="${z.von}"]`);
      g?.setAttribute('transform', `translate(${p.x - z.x0} ${p.y - z.y0})`);
    } else {
      this.linie?.remove();
      this.linie = el('line', { x1: z.x0, y1: z.y0, x2: p.x, y2: p.y, stroke: '#6aa7ff', 'stroke-width': 6, 'stroke-dasharray': '10 6' });
      this.svg.append(this.linie);
    }
  }

  private hoch(ev: PointerEvent): void {
    const z = this.zug;
    if (!z || z.id !== ev.pointerId) return;
    this.zug = null;
    this.linie?.remove();
    this.linie = null;
    if (!z.bewegt) {
      if (z.art === 'kante') this.waehle({ art: 'knoten', index: z.von });
      return;
    }
    const p = bildpunkt(this.svg, ev.clientX, ev.clientY);
    if (z.art === 'ziehen') {
      this.uebernimm(this.kern.bearbeite(Edit.Verschiebe, z.von, 0, p.x, p.y));
      return;
    }
    const t = this.treffer(ev);
    if (t.art === 'knoten') {
      this.wahl = { art: '', index: 0 };
      this.uebernimm(this.kern.bearbeite(Edit.NeueKante, z.von, t.index));
    } else {
      this.neuGezeichnet();
    }
  }

  private abbrechen(): void {
    this.zug = null;
    this.linie?.remove();
    this.neuGezeichnet();
  }

  private doppelt(ev: MouseEvent): void {
    this.vorher();
    const t = this.treffer(ev);
    if (t.art === '') {
      this.uebernimm(this.kern.bearbeite(Edit.NeuerKnoten, 0, 0, t.x, t.y));
      return;
    }
    const alt = this.svg.querySelector(t.art === 'knoten' ? `g[data-knoten="${t.index}"] text.name` : `g[data-linie="${t.index}"] text.gewicht`)?.textContent ?? '';
    const neu = prompt('', alt);
    if (neu === null) return;
    this.uebernimm(this.kern.bearbeite(t.art === 'knoten' ? Edit.BenenneUm : Edit.Gewicht, t.index, 0, 0, 0, neu));
  }

  private taste(ev: KeyboardEvent): void {
    if (ev.key === 'Delete' || ev.key === 'Backspace') {
      if (this.wahl.art === '') return;
      this.vorher();
      const edit = this.wahl.art === 'knoten' ? Edit.EntferneKnoten : Edit.EntferneKante;
      const index = this.wahl.index;
      this.wahl = { art: '', index: 0 };
      this.uebernimm(this.kern.bearbeite(edit, index));
    } else if (ev.key === 'Insert') {
      this.vorher();
      this.uebernimm(this.kern.bearbeite(Edit.NeuerKnoten, 0, 0, Number.NaN, Number.NaN));
    } else if (ev.key === 'Tab') {
      // Nodes first, then lines, as the window's Tab goes.
      const knoten = this.svg.querySelectorAll('g[data-knoten]').length;
      const linien = this.svg.querySelectorAll('g[data-linie]').length;
      const alle: Wahl[] = [
        ...[...Array(knoten)].map((_, i): Wahl => ({ art: 'knoten', index: i + 1 })),
        ...[...Array(linien)].map((_, i): Wahl => ({ art: 'kante', index: i })),
      ];
      const jetzt = alle.findIndex((w) => w.art === this.wahl.art && w.index === this.wahl.index);
      const naechste = jetzt + (ev.shiftKey ? -1 : 1);
      if (naechste < 0 || naechste >= alle.length || alle.length === 0) {
        this.waehle({ art: '', index: 0 });
        return;
      }
      ev.preventDefault();
      this.waehle(alle[naechste]);
    } else if (ev.key === 'Escape') {
      this.waehle({ art: '', index: 0 });
    }
  }
}

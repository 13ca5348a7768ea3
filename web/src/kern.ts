// The core, compiled to WebAssembly, as the bridge (web/Export.cpp) offers
// it: every answer is a JSON text.

interface Modul {
  ccall(name: string, ret: 'string', types: string[], args: unknown[]): string;
  _malloc(n: number): number;
  _free(p: number): void;
  HEAPU8: Uint8Array;
}

declare const GraphenKern: (einstellungen?: { wasmBinary?: ArrayBuffer }) => Promise<Modul>;

// A new instance of the module, its wasm unpacked from the page (build.mjs
// puts it there gzip'd, as base64).
export async function neuerKern(): Promise<Modul> {
  const daten = document.getElementById('kernwasm')?.textContent ?? '';
  if (!daten) return GraphenKern();
  const bytes = Uint8Array.from(atob(daten), (c) => c.charCodeAt(0));
  const strom = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
  return GraphenKern({ wasmBinary: await new Response(strom).arrayBuffer() });
}

export interface Fehler {
  meldung: string;
  details: string;
  liste?: 'knoten' | 'kanten';
  zeile?: number;
}

export interface Bildknoten {
  name: string; platzhalter: boolean; x: number; y: number; zustand: number;
  start: boolean; aktuell: boolean; nummer: number; wert: string; wx: number; wy: number;
  farbe: string; schriftfarbe: string;
}

export interface Bildkante {
  von: number; nach: number; kurve: number[]; gewicht: string; ex: number; ey: number;
  markiert: boolean; aktuell: boolean; nummern: [number, number, number][];
  // An arc's head: its tip and the corners of its base.
  pfeil?: number[];
}

export interface Bild {
  seite: number; hoehe: number; radius: number; schrift: number;
  knoten: Bildknoten[]; kanten: Bildkante[];
  unterschrift: string; knotennummern: string; knotenwerte: string;
  // Arcs: the paint draws a head where each line ends.
  gerichtet?: boolean;
}

export interface Tabelle {
  familien: { name: string; menue: string }[];
  befehle: { name: string; aktion: string; familie: number; taste: string; mitStart: boolean; schrittlauf: boolean; aufgaben: boolean; seite: string }[];
  startfrage: { titel: string; frage: string; vorgabe: string };
  beispiele: { name: string; gruppe: string; legende: string }[];
  listen: [string, string];
  stufen: string[];
}

export type Antwort<T> = T & { fehler?: Fehler };
export interface Listenbild { matrix: { namen: string[]; zellen: string[][] }; nichtGelesen: string; bild: Bild }
export interface Ergebnis { text: string; fakten: string; hinweise: string; bild: Bild }
export interface Geoeffnet { knoten: string; kanten: string; gerichtet?: boolean; meldung?: string }
// The lists after a change of the history, and where it can go.
export interface Stand { knoten: string; kanten: string; gerichtet: boolean; zurueck: boolean; vor: boolean; meldung?: string }
export interface Zelle { text: string; markiert: boolean; fertig: boolean; grund: string }
export interface Tafel { titel: string; kopf: string[]; zeilen: Zelle[][] }
export interface Schritt { schritt: number; anzahl: number; text: string; zeile: number; tafeln: Tafel[]; angaben: string[]; bild: Bild }
export interface Ablauf extends Schritt { titel: string; code: { tiefe: number; text: string }[] }
export interface Uebung extends Schritt {
  frage: string; anleitung: string; rueckmeldung: string; stand: string; folge: number; fertig: boolean; falsche: string[];
  // How the open question is answered (graph/ueben/Frage.h): 0 a node, 1 an edge, 2 numbers in the first
  // table's cells, 3 a choice, 4 a round trip; -1 at the end.
  art: number; spalte: number; zellen: number[]; wahlen: string[];
}
export interface Aufgabe extends Stand { frage: string }
export interface Formteil { art: 'tabelle' | 'kaestchen' | 'antwort' | 'hinweis'; titel: string; kopf: string[]; zeilen: { text: string; markiert: boolean }[][] }
export interface Blattseite { bild: Bild; teile: Formteil[] }
export interface Blatt {
  titel: string; loesungstitel: string; fusszeile: string; namensfeld: string; klassenfeld: string; datumsfeld: string;
  aufgaben: { titel: string; loesungstitel: string; frage: string; aufgabe: Blattseite; loesung: Blattseite }[];
}
export interface Treffer { art: '' | 'knoten' | 'kante'; index: number }
// The edits of the picture, as the bridge numbers them (web/Bruecke.h).
export const enum Edit { NeuerKnoten, NeueKante, EntferneKnoten, EntferneKante, BenenneUm, Gewicht, Verschiebe, Gerichtet }

export class Kern {
  private constructor(private readonly m: Modul) {}

  static async laden(): Promise<Kern> {
    return new Kern(await neuerKern());
  }

  private frage<T>(name: string, types: string[], args: unknown[]): Antwort<T> {
    return JSON.parse(this.m.ccall(name, 'string', types, args)) as Antwort<T>;
  }

  tabelle(): Tabelle {
    return this.frage<Tabelle>('graphen_befehle', [], []);
  }

  listen(knoten: string, kanten: string): Antwort<Listenbild> {
    return this.frage('graphen_listen', ['string', 'string'], [knoten, kanten]);
  }

  befehl(knoten: string, kanten: string, befehl: number, start: string): Antwort<Ergebnis> {
    return this.frage('graphen_befehl', ['string', 'string', 'number', 'string'], [knoten, kanten, befehl, start]);
  }

  beispiel(nr: number): Antwort<Geoeffnet> {
    return this.frage('graphen_beispiel', ['number'], [nr]);
  }

  oeffnen(bytes: Uint8Array): Antwort<Geoeffnet> {
    const p = this.m._malloc(Math.max(1, bytes.length));
    try {
      this.m.HEAPU8.set(bytes, p);
      return this.frage('graphen_oeffnen', ['number', 'number'], [p, bytes.length]);
    } finally {
      this.m._free(p);
    }
  }

  merke(knoten: string, kanten: string): Antwort<Stand> {
    return this.frage('graphen_merke', ['string', 'string'], [knoten, kanten]);
  }

  zurueck(): Antwort<Stand> { return this.frage('graphen_zurueck', [], []); }
  vor(): Antwort<Stand> { return this.frage('graphen_vor', [], []); }

  treffer(x: number, y: number): Antwort<Treffer> {
    return this.frage('graphen_treffer', ['number', 'number'], [x, y]);
  }

  bearbeite(edit: Edit, a: number, b = 0, x = 0, y = 0, text = ''): Antwort<Stand> {
    return this.frage('graphen_bearbeite', ['number', 'number', 'number', 'number', 'number', 'string'], [edit, a, b, x, y, text]);
  }

  ablauf(befehl: number, start: string): Antwort<Ablauf> {
    return this.frage('graphen_ablauf', ['number', 'string'], [befehl, start]);
  }

  schritt(k: number): Antwort<Schritt> { return this.frage('graphen_schritt', ['number'], [k]); }
  ueben(): Antwort<Uebung> { return this.frage('graphen_ueben', [], []); }

  antworte(text: string, abgeschickt: boolean): Antwort<Uebung> {
    return this.frage('graphen_antworte', ['string', 'number'], [text, abgeschickt ? 1 : 0]);
  }

  waehle(wahl: number): Antwort<Uebung> { return this.frage('graphen_waehle', ['number'], [wahl]); }

  klicke(art: 1 | 2, index: number): Antwort<Uebung> {
    return this.frage('graphen_klicke', ['number', 'number'], [art, index]);
  }

  trage(zellen: [number, string][]): Antwort<Uebung> {
    return this.frage('graphen_trage', ['string'], [zellen.map(([k, t]) => `${k}=${t.replace(/\n/g, ' ')}`).join('\n')]);
  }

  aufgabe(befehl: number, stufe: number, startwert: number, start: number): Antwort<Aufgabe> {
    return this.frage('graphen_aufgabe', ['number', 'number', 'number', 'number'], [befehl, stufe, startwert, start]);
  }

  arbeitsblatt(befehle: number[], stufe: number, startwert: number, anzahl: number): Antwort<Blatt> {
    return this.frage('graphen_arbeitsblatt', ['string', 'number', 'number', 'number'], [befehle.join(','), stufe, startwert, anzahl]);
  }

  exportiere(format: 'tikz' | 'dot' | 'graphml'): Antwort<{ text: string }> {
    return this.frage('graphen_export', ['string'], [format]);
  }

  // The file's bytes, or the error.
  speichern(knoten: string, kanten: string): Uint8Array<ArrayBuffer> | Fehler {
    const a = this.frage<{ datei: string }>('graphen_speichern', ['string', 'string'], [knoten, kanten]);
    if (a.fehler) return a.fehler;
    const bytes = new Uint8Array(a.datei.length);
    for (let i = 0; i < a.datei.length; ++i) bytes[i] = a.datei.charCodeAt(i);
    return bytes;
  }
}

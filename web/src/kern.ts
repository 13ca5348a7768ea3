// The core, compiled to WebAssembly, as the bridge (web/Export.cpp) offers
// it: every answer is a JSON text.

interface Modul {
  ccall(name: string, ret: 'string', types: string[], args: unknown[]): string;
  _malloc(n: number): number;
  _free(p: number): void;
  HEAPU8: Uint8Array;
}

declare const GraphenKern: () => Promise<Modul>;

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
}

export interface Bild {
  seite: number; hoehe: number; radius: number; schrift: number;
  knoten: Bildknoten[]; kanten: Bildkante[];
  unterschrift: string; knotennummern: string; knotenwerte: string;
}

export interface Tabelle {
  familien: { name: string; menue: string }[];
  befehle: { name: string; aktion: string; familie: number; taste: string; mitStart: boolean; schrittlauf: boolean }[];
  startfrage: { titel: string; frage: string; vorgabe: string };
  beispiele: { name: string; gruppe: string; legende: string }[];
  listen: [string, string];
}

export type Antwort<T> = T & { fehler?: Fehler };
export interface Listenbild { matrix: { namen: string[]; zellen: string[][] }; nichtGelesen: string; bild: Bild }
export interface Ergebnis { text: string; fakten: string; hinweise: string; bild: Bild }
export interface Geoeffnet { knoten: string; kanten: string }

export class Kern {
  private constructor(private readonly m: Modul) {}

  static async laden(): Promise<Kern> {
    return new Kern(await GraphenKern());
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

  // The file's bytes, or the error.
  speichern(knoten: string, kanten: string): Uint8Array<ArrayBuffer> | Fehler {
    const a = this.frage<{ datei: string }>('graphen_speichern', ['string', 'string'], [knoten, kanten]);
    if (a.fehler) return a.fehler;
    const bytes = new Uint8Array(a.datei.length);
    for (let i = 0; i < a.datei.length; ++i) bytes[i] = a.datei.charCodeAt(i);
    return bytes;
  }
}

// The handbook's pages, as the native build fills them (hilfe/ with the
// program's own parts), shown in a dialog. The pages are Markdown of a
// plain kind: headings, paragraphs, lists, tables, code blocks, and links
// between pages.

const esc = (s: string) => s.replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);

function inline(text: string): string {
  // Code first, so that nothing inside it is read as a mark.
  return text.split(/(`[^`]*`)/).map((teil) => {
    if (teil.startsWith('`') && teil.endsWith('`') && teil.length >= 2) return `<code>${esc(teil.slice(1, -1))}</code>`;
    return esc(teil)
      .replace(/\*\*(.+?)\*\*/g, '<strong>$1</strong>')
      .replace(/\*(.+?)\*/g, '<em>$1</em>')
      .replace(/\[([^\]]+)\]\(([^)\s]+)\)/g, (_, t: string, ziel: string) =>
        /^[a-z0-9-]+\.md(#.*)?$/.test(ziel) ? `<a href="#" data-seite="${ziel.replace(/#.*/, '')}">${t}</a>`
          : `<a href="${ziel}" target="_blank" rel="noopener">${t}</a>`)
      .replace(/&#60;(https?:\/\/[^&\s]+)&#62;/g, '<a href="$1" target="_blank" rel="noopener">$1</a>');
  }).join('');
}

export function markdown(text: string): string {
  const zeilen = text.split('\n');
  const html: string[] = [];
  let absatz: string[] = [];
  const schliesse = () => {
    if (absatz.length) html.push(`<p>${inline(absatz.join(' '))}</p>`);
    absatz = [];
  };
  for (let i = 0; i < zeilen.length; ++i) {
    const z = zeilen[i];
    if (z.startsWith('```')) {
      schliesse();
      const code: string[] = [];
      while (++i < zeilen.length && !zeilen[i].startsWith('```')) code.push(zeilen[i]);
      html.push(`<pre><code>${esc(code.join('\n'))}</code></pre>`);
    } else if (/^#{1,4} /.test(z)) {
      schliesse();
      const n = z.indexOf(' ');
      html.push(`<h${n}>${inline(z.slice(n + 1))}</h${n}>`);
    } else if (z.startsWith('|')) {
      schliesse();
      const reihen: string[][] = [];
      for (; i < zeilen.length && zeilen[i].startsWith('|'); ++i)
        reihen.push(zeilen[i].replace(/^\||\|$/g, '').split('|').map((c) => c.trim()));
      --i;
      const [kopf, , ...rest] = reihen;
      html.push(`<table><tr>${kopf.map((c) => `<th>${inline(c)}</th>`).join('')}</tr>${rest.map((r) => `<tr>${r.map((c) => `<td>${inline(c)}</td>`).join('')}</tr>`).join('')}</table>`);
    } else if (/^(\s*)([-*]|\d+\.) /.test(z)) {
      schliesse();
      const geordnet = /^\s*\d+\. /.test(z);
      const punkte: string[] = [];
      for (; i < zeilen.length && zeilen[i].trim() !== ''; ++i) {
        const m = /^\s*(?:[-*]|\d+\.) (.*)$/.exec(zeilen[i]);
        if (m) punkte.push(m[1]);
        else punkte[punkte.length - 1] += ' ' + zeilen[i].trim();
      }
      --i;
      const tag = geordnet ? 'ol' : 'ul';
      html.push(`<${tag}>${punkte.map((p) => `<li>${inline(p)}</li>`).join('')}</${tag}>`);
    } else if (z.trim() === '') {
      schliesse();
    } else {
      absatz.push(z.trim());
    }
  }
  schliesse();
  return html.join('\n');
}

export class Handbuch {
  private readonly seiten: Record<string, string>;

  constructor(private readonly dialog: HTMLDialogElement, private readonly inhalt: HTMLElement) {
    const daten = document.getElementById('handbuchseiten');
    this.seiten = daten ? JSON.parse(daten.textContent ?? '{}') as Record<string, string> : {};
    inhalt.addEventListener('click', (ev) => {
      const a = (ev.target as HTMLElement).closest('a[data-seite]') as HTMLElement | null;
      if (!a) return;
      ev.preventDefault();
      this.zeige(a.dataset.seite ?? 'index.md');
    });
  }

  zeige(seite: string): void {
    const text = this.seiten[seite] ?? this.seiten['index.md'] ?? '';
    // A part the window puts in as it shows the page stays out here.
    this.inhalt.innerHTML = markdown(text.replace(/\{\{[A-Za-z]+\}\}/g, ''));
    this.dialog.dataset.seite = seite;
    if (!this.dialog.open) this.dialog.showModal();
    this.inhalt.scrollTop = 0;
    (this.inhalt.querySelector('h1') as HTMLElement | null)?.focus();
  }
}

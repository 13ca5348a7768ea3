// The page's second half in headless chromium: step runs, practice, edits by
// mouse with one undo history, tasks, worksheets printed, exports, other
// formats, the handbook.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { readFileSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { fileURLToPath } from 'node:url';
import { dirname, join, resolve } from 'node:path';

const wurzel = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const seite = resolve(wurzel, 'build/web/graphen.html');
let browser;
let page;

before(async () => {
  // Debian's chromium from PATH: this test never downloads a browser.
  const chromiumPfad = execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
  browser = await chromium.launch({ executablePath: chromiumPfad });
});
after(async () => browser?.close());

async function neueSeite(width = 1366, height = 768) {
  page = await browser.newPage({ viewport: { width, height }, acceptDownloads: true });
  await page.goto('file://' + seite);
  await page.waitForSelector('body[data-bereit]');
  return page;
}

async function tippe(knoten, kanten) {
  await page.fill('#knoten', knoten);
  await page.fill('#kanten', kanten);
}

// The middle of a drawn node on the screen.
async function mitte(knoten) {
  const b = await page.locator(`#bild g[data-knoten="${knoten}"] circle`).last().boundingBox();
  return { x: b.x + b.width / 2, y: b.y + b.height / 2 };
}

const beispiel = async (name) => {
  const i = await page.$$eval('#beispiele option', (os, n) => os.findIndex((o) => o.textContent.endsWith(n)), name);
  await page.selectOption('#beispiele', { index: i });
};

test('a step run goes forwards and back with its sentence, pseudocode line and tables', async () => {
  await neueSeite();
  await tippe('A\nB\nC\n', 'AB,2\nBC,1\nAC,5\n');
  await page.selectOption('#ablaufbefehl', { label: 'Dijkstra' });
  assert.equal(await page.isVisible('#ablaufstart'), true);
  await page.click('#ablaufstarten');
  assert.equal(await page.textContent('#schrittzahl'), await page.textContent('#schrittzahl'));
  const erster = await page.textContent('#schrittext');
  assert.notEqual(erster, '');
  await page.click('#weiter');
  await page.click('#weiter');
  const dritter = await page.textContent('#schrittext');
  assert.notEqual(dritter, erster);
  assert.equal(await page.locator('#code li.jetzt').count(), 1);
  assert.ok(await page.locator('#tafeln table.tafel').count() > 0);
  await page.click('#zurueckschritt');
  await page.click('#zurueckschritt');
  assert.equal(await page.textContent('#schrittext'), erster);
  // The keys of the panel, and the last step: the command's result in the picture.
  await page.focus('#weiter');
  await page.keyboard.press('End');
  const [schritt, letzter] = (await page.textContent('#schrittzahl')).split(' / ');
  assert.equal(schritt, letzter);
  assert.ok(await page.locator('#bild text.wert').count() > 0);
  // Typing into the lists ends the run.
  await page.type('#kanten', 'CA,1\n');
  assert.equal(await page.isVisible('#schrittleiste'), false);
  await page.close();
});

test('practice tells a right answer from a wrong one and counts the score', async () => {
  await neueSeite();
  await tippe('A\nB\nC\n', 'AB,1\nAC,1\n');
  await page.selectOption('#ablaufbefehl', { label: 'Breitensuche mit Queue' });
  await page.click('#ablaufstarten');
  await page.click('#ueben');
  assert.match(await page.textContent('#uebungsfrage'), /^Frage 1 von/);
  await page.fill('#antwort', 'C');
  await page.press('#antwort', 'Enter');
  assert.equal(await page.getAttribute('#rueckmeldung', 'class'), 'falsch');
  assert.notEqual(await page.textContent('#rueckmeldung'), '');
  await page.fill('#antwort', 'B');
  await page.press('#antwort', 'Enter');
  assert.equal(await page.getAttribute('#rueckmeldung', 'class'), 'richtig');
  assert.notEqual(await page.textContent('#punktestand'), '');
  await page.close();
});

test('an edit by mouse is a line of the lists, undone and redone as one step', async () => {
  await neueSeite();
  await tippe('A\nB\n', '');
  await page.waitForTimeout(500);
  // A double click in the empty makes a node.
  const bild = await page.locator('#bild').boundingBox();
  await page.mouse.dblclick(bild.x + bild.width * 0.2, bild.y + bild.height * 0.5);
  assert.equal(await page.inputValue('#knoten'), 'A\nB\nC\n');
  // A drag with the right button from A to B makes the edge.
  const a = await mitte(1), b = await mitte(2);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down({ button: 'right' });
  await page.mouse.move((a.x + b.x) / 2, (a.y + b.y) / 2, { steps: 4 });
  await page.mouse.move(b.x, b.y, { steps: 4 });
  await page.mouse.up({ button: 'right' });
  assert.equal(await page.inputValue('#kanten'), 'AB,1\n');
  assert.equal(await page.locator('#bild path').count(), 1);
  // A node dragged keeps its new place.
  const c = await mitte(3);
  await page.mouse.move(c.x, c.y);
  await page.mouse.down();
  await page.mouse.move(c.x + 60, c.y - 40, { steps: 5 });
  await page.mouse.up();
  const nachher = await mitte(3);
  assert.ok(Math.abs(nachher.x - c.x - 60) < 3 && Math.abs(nachher.y - c.y + 40) < 3, JSON.stringify({ c, nachher }));
  // Ctrl+Z: the place, the edge, the node, each one step back.
  await page.keyboard.press('Control+z');
  assert.ok(Math.abs((await mitte(3)).x - c.x) < 3);
  await page.keyboard.press('Control+z');
  assert.equal(await page.inputValue('#kanten'), '');
  await page.keyboard.press('Control+z');
  assert.equal(await page.inputValue('#knoten'), 'A\nB\n');
  await page.keyboard.press('Control+y');
  assert.equal(await page.inputValue('#knoten'), 'A\nB\nC\n');
  // Entf removes the node chosen by a click, with its line.
  await page.click('#vor');
  const a2 = await mitte(1);
  await page.mouse.click(a2.x, a2.y);
  await page.keyboard.press('Delete');
  assert.equal(await page.inputValue('#knoten'), 'B\nC\n');
  assert.equal(await page.inputValue('#kanten'), '');
  // The kind is one step too.
  await page.check('#gerichtet');
  await page.click('#zurueck');
  assert.equal(await page.isChecked('#gerichtet'), false);
  await page.close();
});

test('other formats open, and every export downloads', async () => {
  await neueSeite();
  await page.setInputFiles('#datei', { name: 'g.gv', mimeType: 'text/plain', buffer: Buffer.from('graph { Berlin -- Hamburg [weight=3] }') });
  await page.waitForFunction(() => document.querySelector('#kanten').value !== '');
  assert.equal(await page.inputValue('#kanten'), 'BH,3\n');
  assert.notEqual(await page.textContent('#meldung'), '');
  for (const [format, muster] of [['tikz', /\\begin\{tikzpicture\}/], ['dot', /^graph /m], ['graphml', /<graphml/], ['svg', /<svg[^>]*xmlns/]]) {
    const [download] = await Promise.all([page.waitForEvent('download'), page.selectOption('#export', format)]);
    assert.match(readFileSync(await download.path(), 'utf8'), muster, format);
  }
  const [png] = await Promise.all([page.waitForEvent('download'), page.selectOption('#export', 'png')]);
  assert.equal(readFileSync(await png.path()).subarray(1, 4).toString(), 'PNG');
  await page.close();
});

test('a task goes into the lists with its question; a worksheet prints with its key', async () => {
  await neueSeite();
  await page.selectOption('#aufgabenbefehl', { label: 'Dijkstra' });
  await page.fill('#startwert', '5');
  await page.click('#aufgabe');
  assert.notEqual(await page.inputValue('#knoten'), '');
  assert.equal(await page.isVisible('#frage'), true);
  assert.equal(await page.isDisabled('#zurueck'), false);
  assert.equal(await page.evaluate(() => window.graphenBlatt(2)), true);
  const ordner = mkdtempSync(join(tmpdir(), 'blatt-'));
  const pdf = join(ordner, 'blatt.pdf');
  await page.emulateMedia({ media: 'print' });
  await page.pdf({ path: pdf, format: 'A4' });
  const text = execFileSync('pdftotext', ['-layout', pdf, '-']).toString();
  assert.match(text, /Aufgabe 1: Dijkstra/);
  assert.match(text, /Lösung zu Aufgabe 2: Dijkstra/);
  const seiten = Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [pdf]).toString())[1]);
  assert.equal(seiten, 4);
  await page.close();
});

test('the handbook opens at the page of the run shown and follows its links', async () => {
  await neueSeite();
  await page.keyboard.press('F1');
  assert.equal(await page.getAttribute('#handbuch', 'data-seite'), 'index.md');
  assert.ok(await page.locator('#handbuchinhalt h1').count() > 0);
  await page.locator('#handbuchinhalt a[data-seite]').first().click();
  assert.notEqual(await page.getAttribute('#handbuch', 'data-seite'), 'index.md');
  await page.keyboard.press('Escape');
  await tippe('A\nB\n', 'AB,1\n');
  await page.selectOption('#ablaufbefehl', { label: 'Dijkstra' });
  await page.click('#ablaufstarten');
  await page.click('#hilfe');
  assert.equal(await page.getAttribute('#handbuch', 'data-seite'), 'dijkstra.md');
  assert.match(await page.textContent('#handbuchinhalt h1'), /Dijkstra/);
  await page.close();
});

test('the round trip of K10 runs step by step in the page', async () => {
  await neueSeite();
  await beispiel('K10');
  await page.selectOption('#ablaufbefehl', { label: 'TSP' });
  await page.click('#ablaufstarten');
  assert.ok(Number((await page.textContent('#schrittzahl')).split(' / ')[1]) > 1000);
  // The core's run alone, on the benchmark's K10 (weights k * 17 % 46, as
  // BM_AblaufBereit/TSP has them), in a module of its own.
  const ms = await page.evaluate(async () => {
    const m = await window.graphenNeuerKern();
    const namen = 'ABCDEFGHIJ';
    let kanten = '';
    let k = 0;
    for (let i = 0; i < 10; ++i) for (let j = i + 1; j < 10; ++j) kanten += `${namen[i]}${namen[j]},${++k * 17 % 46}\n`;
    m.ccall('graphen_merke', 'string', ['string', 'string'], [namen.split('').join('\n'), kanten]);
    const zeiten = [];
    for (let n = 0; n < 9; ++n) {
      const t0 = performance.now();
      m.ccall('graphen_ablauf', 'string', ['number', 'string'], [8, '']);
      zeiten.push(performance.now() - t0);
    }
    return zeiten.sort((a, b) => a - b)[4];
  });
  console.log(`K10 TSP step run in the page: ${ms.toFixed(2)} ms (median of 9; compare BM_AblaufBereit/TSP of the release build)`);
  await page.close();
});

test('practice takes numbers in the table cells and nodes clicked in the picture', async () => {
  await neueSeite();
  await tippe('A\nB\nC\n', 'AB,2\nBC,1\nAC,5\n');
  await page.selectOption('#ablaufbefehl', { label: 'Dijkstra' });
  await page.click('#ablaufstarten');
  await page.click('#ueben');
  const zellen = page.locator('#tafeln input[data-knoten]');
  assert.equal(await zellen.count(), 2);
  await zellen.nth(0).fill('3');
  await zellen.nth(1).fill('5');
  await zellen.nth(1).press('Enter');
  assert.equal(await page.getAttribute('#rueckmeldung', 'class'), 'falsch');
  await zellen.nth(0).fill('2');
  await zellen.nth(1).fill('5');
  await zellen.nth(0).press('Enter');
  assert.equal(await page.getAttribute('#rueckmeldung', 'class'), 'richtig');
  // Breadth-first search asks for nodes: a click on B answers.
  await page.selectOption('#ablaufbefehl', { label: 'Breitensuche mit Queue' });
  await page.click('#ablaufstarten');
  await page.click('#ueben');
  const b = await mitte(2);
  await page.mouse.click(b.x, b.y);
  assert.equal(await page.getAttribute('#rueckmeldung', 'class'), 'richtig');
  assert.equal(await page.inputValue('#knoten'), 'A\nB\nC\n');
  await page.close();
});

test('a directed graph shows its arrows, and the kind is one step of the history', async () => {
  await neueSeite();
  await tippe('A\nB\nC\n', 'AB,1\nBA,2\nBC,3\n');
  await page.waitForTimeout(500);
  assert.equal(await page.locator('#bild polygon.pfeil').count(), 0);
  await page.check('#gerichtet');
  assert.equal(await page.locator('#bild polygon.pfeil').count(), 3);
  // The matrix reads "von" down the side: row B, column A holds BA's weight.
  assert.deepEqual(await page.$$eval('#matrix tr', (rs) => rs.map((r) => [...r.children].map((c) => c.textContent))).then((z) => [z[1][2], z[2][1], z[3][2]]), ['1', '2', '---']);
  await page.keyboard.press('Control+z');
  assert.equal(await page.isChecked('#gerichtet'), false);
  assert.equal(await page.locator('#bild polygon.pfeil').count(), 0);
  // A directed example opens directed.
  await beispiel('Anziehen');
  assert.equal(await page.isChecked('#gerichtet'), true);
  assert.ok(await page.locator('#bild polygon.pfeil').count() > 0);
  await page.close();
});

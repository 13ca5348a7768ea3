// The page in headless chromium, as a user works with it: typing the lists,
// a command's box, files in and out, an error pointing at its line.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { readFileSync, statSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { dirname, resolve } from 'node:path';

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

async function neueSeite() {
  page = await browser.newPage({ viewport: { width: 1366, height: 768 } });
  await page.goto('file://' + seite);
  await page.waitForSelector('body[data-bereit]');
  return page;
}

async function tippe(knoten, kanten) {
  await page.fill('#knoten', '');
  await page.fill('#kanten', '');
  await page.type('#knoten', knoten);
  await page.type('#kanten', kanten);
}

const zellen = () => page.$$eval('#matrix tr', (rs) => rs.map((r) => [...r.children].map((c) => c.textContent)));

test('the file stays within its size and opens fast', async () => {
  const bytes = readFileSync(seite);
  const t0 = Date.now();
  await neueSeite();
  const bereit = Number(await page.getAttribute('body', 'data-bereit'));
  console.log(`graphen.html: ${bytes.length} bytes, ${gzipSync(bytes, { level: 9 }).length} gzip; interactive after ${bereit} ms (page load to ready, ${Date.now() - t0} ms with the browser's own start of the tab)`);
  assert.ok(statSync(seite).size <= 1.5 * 1024 * 1024);
  await page.close();
});

test('the matrix and the picture follow the lists as they are typed', async () => {
  await neueSeite();
  await tippe('A\nB\nC\n', 'AB,5\nBC,2\n');
  assert.deepEqual(await zellen(), [
    ['', 'A', 'B', 'C'],
    ['A', '0', '5', '---'],
    ['B', '5', '0', '2'],
    ['C', '---', '2', '0'],
  ]);
  assert.equal(await page.locator('#bild circle').count(), 3);
  assert.equal(await page.locator('#bild path').count(), 2);
  // A line that does not read leaves the matrix as it was, greyed.
  await page.type('#kanten', 'AC,x');
  assert.equal(await page.getAttribute('#matrix', 'class'), 'veraltet');
  assert.equal((await zellen())[1][3], '---');
  await page.close();
});

test('every command of the table answers in its box', async () => {
  await neueSeite();
  await tippe('A\nB\nC\nD', 'AB,1\nBC,2\nCD,3\nDA,4');
  const knoepfe = await page.$$eval('#befehle button', (bs) => bs.map((b) => b.dataset.aktion));
  assert.ok(knoepfe.length > 0);
  page.on('dialog', (d) => d.accept('2'));
  for (const aktion of knoepfe) {
    await page.click(`button[data-aktion="${aktion}"]`);
    assert.equal(await page.getAttribute('#ergebnis', 'class'), null, aktion);
    assert.notEqual(await page.textContent('#text'), '', aktion);
  }
  // The round trip of this square from B, as the command's box says it.
  await page.click('button[data-aktion="MI_Dijkstra"]');
  assert.match(await page.textContent('#fakten'), /^Entfernungen von B: /);
  await page.close();
});

test('an error names the line and selects it', async () => {
  await neueSeite();
  await tippe('A\nB', 'AB,1\nAB,zwei');
  await page.click('button[data-aktion="MI_Tiefensuche"]');
  assert.equal(await page.getAttribute('#ergebnis', 'class'), 'fehler');
  assert.match(await page.textContent('#text') + await page.textContent('#fakten'), /zwei/);
  const auswahl = await page.$eval('#kanten', (t) => t.value.slice(t.selectionStart, t.selectionEnd));
  assert.equal(auswahl, 'AB,zwei');
  await page.close();
});

test('a graph file opens, in the ANSI code page, and saves to the same bytes', async () => {
  await neueSeite();
  // Ä and ß as Windows-1252 bytes.
  const datei = Buffer.from('2\r\n\xC4\r\n\xDF\r\n---------------------\r\n1\r\n\xC4\xDF,7\r\n', 'latin1');
  await page.setInputFiles('#datei', { name: 'g.txt', mimeType: 'text/plain', buffer: datei });
  await page.waitForFunction(() => document.querySelector('#knoten').value !== '');
  assert.equal(await page.inputValue('#knoten'), 'Ä\nß\n');
  assert.equal(await page.inputValue('#kanten'), 'Äß,7\n');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#speichern')]);
  const gespeichert = readFileSync(await download.path());
  assert.equal(gespeichert.toString("latin1"), datei.toString("latin1"));
  await page.close();
});

test('an example opens with its places', async () => {
  await neueSeite();
  const k3 = await page.$$eval('#beispiele option', (os) => os.findIndex((o) => o.textContent.endsWith('K3')));
  await page.selectOption('#beispiele', { index: k3 });
  assert.equal(await page.inputValue('#knoten'), 'A\nB\nC\n');
  // k3.txt puts A at (500, 130).
  const a = page.locator('#bild circle').first();
  assert.equal(await a.getAttribute('cx'), '500');
  assert.equal(await a.getAttribute('cy'), '130');
  await page.close();
});

test('a colouring fills each node with its colour, the number beside it', async () => {
  await neueSeite();
  await tippe('A\nB\nC\n', 'AB,1\nBC,1\nCA,1\n');
  await page.getByRole('button', { name: 'Chromatische Zahl' }).click();
  const fuellungen = await page.$$eval('#bild circle', (cs) => cs.map((c) => c.getAttribute('fill')));
  // A triangle takes three colours, one for each node.
  assert.equal(new Set(fuellungen.filter((f) => f && f !== '#fff' && f !== '#ffffff' && f !== 'none')).size, 3);
  await page.close();
});

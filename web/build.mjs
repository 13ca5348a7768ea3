// Bundles the page's TypeScript and inlines it with the core's module (the
// wasm inside as base64) into one HTML file that opens from file://.
import { build } from 'esbuild';
import { readFileSync, writeFileSync, mkdirSync, readdirSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const hier = dirname(fileURLToPath(import.meta.url));
const [kernDatei, ziel, hilfe] = process.argv.slice(2);
if (!kernDatei || !ziel || !hilfe) {
  console.error('usage: node build.mjs graphen_kern.js graphen.html HANDBUCHSEITEN');
  process.exit(2);
}
const seite = await build({
  entryPoints: [resolve(hier, 'src/main.ts')], bundle: true, minify: true, write: false,
  format: 'iife', target: 'es2020', logLevel: 'warning',
});
// A script's text may not hold its own end tag.
const inline = (js) => `<script>${js.replace(/<\/script/gi, '<\\/script')}</script>`;
// The handbook's pages as the native build filled them.
const seiten = Object.fromEntries(readdirSync(hilfe).filter((n) => n.endsWith('.md')).sort()
  .map((n) => [n, readFileSync(resolve(hilfe, n), 'utf8')]));
const handbuch = `<script type="application/json" id="handbuchseiten">${JSON.stringify(seiten).replace(/<\//g, '<\\/')}</script>`;
// The module's wasm comes gzip'd beside it, a third of its size as base64;
// the page unpacks it before it starts the module (kern.ts).
const kernText = readFileSync(kernDatei, 'utf8');
const eingebettet = /data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/.exec(kernText);
if (!eingebettet) {
  console.error(`${kernDatei}: no embedded wasm`);
  process.exit(1);
}
const wasm = gzipSync(Buffer.from(eingebettet[1], 'base64'), { level: 9 }).toString('base64');
const kern = kernText.replace(eingebettet[0], () => 'data:application/octet-stream;base64,');
const html = readFileSync(resolve(hier, 'seite.html'), 'utf8')
  .replace('<!--HANDBUCH-->', () => handbuch)
  .replace('<!--KERN-->', () => `<script type="text/plain" id="kernwasm">${wasm}</script>` + inline(kern))
  .replace('<!--SEITE-->', () => inline(seite.outputFiles[0].text));
mkdirSync(dirname(ziel), { recursive: true });
writeFileSync(ziel, html);
console.log(`${ziel}: ${html.length} bytes`);

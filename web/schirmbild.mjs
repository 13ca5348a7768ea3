// Screenshots of the page as a user sees it, at two window sizes.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
const [datei, ziel] = process.argv.slice(2);
const browser = await chromium.launch({ executablePath: execFileSync('sh', ['-c', 'command -v chromium']).toString().trim() });
for (const [w, h] of [[1366, 768], [1024, 768]]) {
  const page = await browser.newPage({ viewport: { width: w, height: h } });
  await page.goto('file://' + datei);
  await page.waitForSelector('body[data-bereit]');
  await page.selectOption('#beispiele', { index: 1 });
  await page.click('button[data-aktion="MI_Dijkstra"]').catch(() => {});
  await page.screenshot({ path: `${ziel}-${w}x${h}.png` });
  await page.close();
}
await browser.close();

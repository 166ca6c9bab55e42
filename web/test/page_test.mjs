// The page in Debian's chromium, headless, driven through the DevTools protocol
// (puppeteer-core with the system's browser), against the page served on 127.0.0.1:
//
//   node page_test.mjs BASE_URL OUT_DIR LEVEL_CODE
//
// LEVEL_CODE: the share code of levels/05-slingshot.lvl, opened through the page's address.
// BASE_URL serves the page and, beside it, desktop.replay (a win of level 01 made by the
// desktop's level tool). Checks what a browser alone can tell, prints one "ok: ..." or
// "FAILED: ..." line per check and the figures, and leaves in OUT_DIR what the shell checks
// against the desktop: first-frame.png (level 01's first frames), won.png, watched.png,
// page.replay (the win played here with real keys) and figures.json.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

const [base, out, levelCode] = process.argv.slice(2);
const replays = '/home/web_user/.local/share/velmora/replays';
const progressFile = '/home/web_user/.local/share/velmora/progress.txt';
const results = [];
const figures = {};
function check(name, good, detail = '') {
  results.push(good);
  console.log(`${good ? 'ok' : 'FAILED'}: ${name}${detail ? ` (${detail})` : ''}`);
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function until(what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

// What the end banner says, read by tesseract from a picture of its band of the canvas (the
// canvas stands at the page's top left, drawn at its own size).
function bannerText(png) {
  return execFileSync('tesseract', [png, 'stdout', '--psm', '6'], { stdio: ['ignore', 'pipe', 'ignore'] })
    .toString();
}

const bannerBand = { x: 340, y: 320, width: 600, height: 80 };
const guideBand = { x: 270, y: 680, width: 740, height: 40 };

async function waitForBanner(page, name, pattern, seconds, band = bannerBand) {
  const png = join(out, `${name}-banner.png`);
  const found = await until(`"${pattern}" on the screen`, async () => {
    await page.screenshot({ path: png, clip: band });
    return pattern.test(bannerText(png));
  }, seconds).then(() => true, () => false);
  await shoot(page, join(out, `${name}.png`));
  return found;
}

async function shoot(page, path) {
  const canvas = await page.$('#canvas');
  await canvas.screenshot({ path });
}

// Frames the page showed in `seconds`.
async function frameRate(page, seconds) {
  const first = await page.evaluate(() => Module.frames);
  await sleep(seconds * 1000);
  const last = await page.evaluate(() => Module.frames);
  return (last - first) / seconds;
}

// A page of the game, its console and errors watched from the start.
async function openPage(browser, hash = '') {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  page.errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') page.errors.push(message.text());
  });
  page.on('pageerror', (error) => page.errors.push(String(error && error.message)));
  page.on('requestfailed', (request) => page.errors.push(`failed: ${request.url()}`));
  page.on('response', (response) => {
    if (response.status() >= 400) page.errors.push(`${response.status()}: ${response.url()}`);
  });
  await page.goto(`${base}/index.html${hash}`);
  await until('the first frame', () => page.evaluate(() => (window.Module && Module.frames) || 0), 30);
  return page;
}

async function keptFiles(page) {
  // The files are written back a moment after a change; this waits for one full write.
  await page.evaluate(() => new Promise((resolve) => {
    Module.onFilesKept = resolve;
    Module.keepFilesNow();
  }));
}

const profile = mkdtempSync(join(tmpdir(), 'velmora-page-'));
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  userDataDir: profile,
  args: ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox',
    '--no-first-run', '--mute-audio', '--autoplay-policy=user-gesture-required'],
});
try {
  const page = await openPage(browser);
  figures.firstFrameMs = Math.round(await page.evaluate(() => Module.firstFrameAt));
  await sleep(500);
  await shoot(page, join(out, 'first-frame.png'));
  check('level 01 is loaded', (await page.evaluate(() => Module.lines)).includes('Loading level: 01-first-flight'));
  check('the first frame within 3 s of loading', figures.firstFrameMs < 3000, `${figures.firstFrameMs} ms`);
  figures.restingFps = await frameRate(page, 2);

  // The published shot of level 01: one speed step down, straight up.
  await page.focus('#canvas');
  await page.keyboard.press('ArrowDown');
  await sleep(200);
  await page.keyboard.press('Space');
  figures.flyingFps = await frameRate(page, 2);
  check('real keys fly level 01 to "You won"', await waitForBanner(page, 'won', /You\s*won/, 30));
  const best = await until('the replay of the win', () => page.evaluate((folder) => {
    try {
      return Module.playerFiles.read(`${folder}/best-01-first-flight.replay`);
    } catch (error) {
      return '';
    }
  }, replays), 10).catch(() => '');
  check('the win is kept as a replay', best.length > 0);
  writeFileSync(join(out, 'page.replay'), best);
  const progress = await page.evaluate((file) => Module.playerFiles.read(file), progressFile).catch(() => '');
  check('the win is in the progress', /01-first-flight/.test(progress), JSON.stringify(progress));
  check('no error in the console', page.errors.length === 0, page.errors.join(' | '));
  await keptFiles(page);

  await page.reload();
  await until('the first frame after the reload',
    () => page.evaluate(() => (window.Module && Module.frames) || 0), 30);
  const reloaded = await page.evaluate((file) => Module.playerFiles.read(file), progressFile).catch(() => '');
  check('the progress is there after a reload', reloaded === progress && progress !== '', JSON.stringify(reloaded));

  // Three losses start the hint's solve, on a thread of its own on the desktop: a fiber
  // between frames here.
  // Speed 1.0, straight up: the ship falls back onto its own planet.
  await page.focus('#canvas');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  for (let loss = 0; loss < 3; ++loss) {
    await page.keyboard.press('Space');
    await waitForBanner(page, `lost-${loss}`, /You\s*lost/, 20);
    await page.keyboard.press('KeyR');
    await sleep(300);
  }
  const solving = await frameRate(page, 1);
  await page.keyboard.press('KeyI');
  check('a hint is solved in the page between frames',
    await waitForBanner(page, 'hint', /Hint\s*1\s*of\s*3/, 30, guideBand), `${solving} frames a second meanwhile`);
  figures.hintSolvingFps = solving;
  check('no error in the console after the hint', page.errors.length === 0, page.errors.join(' | '));
  await page.close();

  const watch = await openPage(browser, '#watch=desktop.replay');
  check('a desktop replay is watched in the page to "You won"',
    await waitForBanner(watch, 'watched', /You\s*won/, 30));
  const told = (await watch.evaluate(() => Module.lines)).filter((line) => line.startsWith('Replay of'));
  check('the page says the desktop replay matches', told.some((line) => /won .*, matches$/.test(line)),
    told.join(' | '));
  check('no error in the console while watching', watch.errors.length === 0, watch.errors.join(' | '));
  await watch.close();

  const linked = await openPage(browser, `#level=${encodeURIComponent(levelCode)}`);
  const linkLines = await linked.evaluate(() => Module.lines);
  check('a link with a level code opens that level', linkLines.some((line) => /^Loading level: shared-[0-9a-f]+ \(from a code\)$/.test(line)),
    linkLines.slice(-2).join(' | '));
  await linked.close();

  // The busiest level, plain and with the preview, the centre of mass and the field view.
  const busy = await openPage(browser, '#play=15-last-gate');
  await busy.focus('#canvas');
  await busy.keyboard.press('KeyP');
  await sleep(500);
  figures.busiestPlainFps = await frameRate(busy, 3);
  for (const key of ['KeyT', 'KeyC', 'KeyO']) await busy.keyboard.press(key);
  await sleep(500);
  figures.busiestOverlaysFps = await frameRate(busy, 3);
  await shoot(busy, join(out, 'busiest.png'));
  // The editor on the same level, its live map's ring computed in fibers between frames.
  await busy.keyboard.press('KeyE');
  await sleep(500);
  figures.editorRingFps = await frameRate(busy, 3);
  await shoot(busy, join(out, 'editor.png'));
  check('no error in the console on the busiest level and in its editor', busy.errors.length === 0,
    busy.errors.join(' | '));
  await busy.close();
} catch (error) {
  check('the page test ran to its end', false, error.stack);
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
writeFileSync(join(out, 'figures.json'), JSON.stringify(figures, null, 2));
console.log(`figures: ${JSON.stringify(figures)}`);
process.exitCode = results.every(Boolean) ? 0 : 1;

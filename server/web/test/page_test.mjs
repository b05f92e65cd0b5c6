// The public page in a real browser: Debian's chromium, driven by playwright-core, against a real
// tessera-leaderboard seeded with self-played games. Checks the boards' order, names shown as
// text, a game played back to its ranked score, the keyboard, the security headers, and scrapes
// the metrics. Writes screenshots and the page's measurements to --out.
//
// node page_test.mjs --server BIN --replays BIN --out DIR
// Exits 77 (skipped) when chromium or playwright-core is missing, unless TESSERA_REQUIRE_BROWSER=1.
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import https from 'node:https';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';

const SKIP = 77;
const XSS_NAME = '<img src=x onerror=alert(1)>';
const XSS_RENAME = '<svg onload=alert(1)>';

function option(name, fallback) {
  const i = process.argv.indexOf('--' + name);
  return i > 0 ? process.argv[i + 1] : fallback;
}

function skip(why) {
  if (process.env.TESSERA_REQUIRE_BROWSER === '1') {
    console.error('page test: ' + why);
    process.exit(1);
  }
  console.log('page test skipped: ' + why);
  process.exit(SKIP);
}

function onPath(program) {
  for (const dir of (process.env.PATH || '').split(':')) {
    const file = path.join(dir, program);
    try {
      fs.accessSync(file, fs.constants.X_OK);
      return file;
    } catch (_) { /* next */ }
  }
  return null;
}

const serverBinary = option('server');
const replaysBinary = option('replays');
const outDir = path.resolve(option('out', 'page-test-out'));
const browserPath = onPath('chromium');
if (!browserPath) skip('no chromium on PATH (scripts/setup installs it)');
let chromium;
try {
  ({ chromium } = await import('playwright-core'));
} catch (_) {
  skip('playwright-core is not installed (npm ci in server/web/test)');
}
fs.mkdirSync(outDir, { recursive: true });
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tessera-page-'));

// ---- The server ----

function startServer() {
  const child = spawn(serverBinary, [
    '--self-signed', path.join(work, 'tls'), '--db', path.join(work, 'lb.db'),
    '--id-key', path.join(work, 'id-key'), '--port', '0', '--metrics-listen', '127.0.0.1:0',
  ], { stdio: ['ignore', 'ignore', 'pipe'] });
  const ready = new Promise((resolve, reject) => {
    const ports = {};
    readline.createInterface({ input: child.stderr }).on('line', (line) => {
      let event;
      try { event = JSON.parse(line); } catch (_) { return; }
      if (event.event === 'metrics') ports.metrics = event.port;
      if (event.event === 'listening') {
        ports.https = event.port;
        resolve(ports);
      }
    });
    child.on('exit', (code) => reject(new Error('the server exited with ' + code)));
  });
  return { child, ready };
}

async function stopServer(server) {
  const gone = new Promise((resolve) => server.child.on('exit', resolve));
  server.child.kill('SIGTERM');
  await gone;
}

let ca;
function request(port, method, pathName, body, type) {
  return new Promise((resolve, reject) => {
    const req = https.request({
      host: '127.0.0.1', port, method, path: pathName, ca, servername: 'localhost',
      headers: body ? { 'Content-Type': type, 'Content-Length': Buffer.byteLength(body) } : {},
    }, (res) => {
      let text = '';
      res.setEncoding('utf8');
      res.on('data', (chunk) => { text += chunk; });
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, text }));
    });
    req.on('error', reject);
    if (body) req.write(body);
    req.end();
  });
}

function scrape(port) {
  return new Promise((resolve, reject) => {
    http.get({ host: '127.0.0.1', port, path: '/metrics' }, (res) => {
      let text = '';
      res.on('data', (chunk) => { text += chunk; });
      res.on('end', () => resolve({ status: res.statusCode, type: res.headers['content-type'], text }));
    }).on('error', reject);
  });
}

// Prometheus' text format: families from # TYPE lines, samples as name{labels} value.
function parseMetrics(text) {
  const types = new Map();
  const samples = [];
  for (const line of text.split('\n')) {
    if (line === '') continue;
    const typeLine = /^# TYPE ([a-zA-Z_:][a-zA-Z0-9_:]*) (counter|gauge|histogram|summary|untyped)$/.exec(line);
    if (typeLine) { types.set(typeLine[1], typeLine[2]); continue; }
    if (line.startsWith('#')) { assert.match(line, /^# HELP [a-zA-Z_:][a-zA-Z0-9_:]* .+$/); continue; }
    const sample = /^([a-zA-Z_:][a-zA-Z0-9_:]*)(?:\{(.*)\})? (\S+)$/.exec(line);
    assert.ok(sample, 'not a sample line: ' + line);
    const labels = {};
    if (sample[2]) {
      for (const pair of sample[2].match(/[a-zA-Z_][a-zA-Z0-9_]*="(?:[^"\\]|\\.)*"/g)) {
        const eq = pair.indexOf('=');
        labels[pair.slice(0, eq)] = pair.slice(eq + 2, -1);
      }
    }
    const value = sample[3] === '+Inf' ? Infinity : Number(sample[3]);
    assert.ok(!Number.isNaN(value), 'not a number: ' + line);
    samples.push({ name: sample[1], labels, value });
  }
  return { types, samples };
}

function sampleValue(metrics, name, labels) {
  const found = metrics.samples.find((s) => s.name === name &&
    Object.entries(labels).every(([k, v]) => s.labels[k] === v));
  return found ? found.value : undefined;
}

// ---- Seeding: self-played games reported by devices of their own ----

const games = execFileSync(replaysBinary, ['8'], { encoding: 'utf8' }).trim().split('\n')
  .map((line) => {
    const space = line.indexOf(' ');
    return { score: Number(line.slice(0, space)), replay: line.slice(space + 1) };
  });

let server = startServer();
let ports = await server.ready;
ca = fs.readFileSync(path.join(work, 'tls', 'cert.pem'));
const form = 'application/x-www-form-urlencoded';
const seeded = [];
for (let i = 0; i < games.length; ++i) {
  const device = 'page-test-device-' + i;
  const reply = await request(ports.https, 'POST', '/api/leaderboards/getTop',
    'device_id=' + device + '&bestscore=' + games[i].score + '&replay=' + games[i].replay, form);
  assert.equal(reply.status, 200, reply.text);
  const own = JSON.parse(reply.text).myScore;
  seeded.push({ device, score: games[i].score, name: own.name, kept: true });
}
// A player who never sent a game: ranked with 0, and no game to show.
{
  const device = 'page-test-device-no-game';
  const reply = await request(ports.https, 'POST', '/api/leaderboards/getTop',
    'device_id=' + device + '&bestscore=0', form);
  assert.equal(reply.status, 200, reply.text);
  seeded.push({ device, score: 0, name: JSON.parse(reply.text).myScore.name, kept: false });
}
const rename = await request(ports.https, 'PUT', '/api/leaderboards/updateName',
  JSON.stringify({ device_id: seeded[1].device, name: XSS_RENAME }), 'application/json');
assert.equal(rename.status, 200, rename.text);
seeded[1].name = XSS_RENAME;
// A player the operator hides: off the boards, and their kept game shown to no one.
const hiddenPlayer = seeded.splice(2, 1)[0];
{
  const before = JSON.parse((await request(ports.https, 'GET', '/api/leaderboards/boards')).text);
  hiddenPlayer.id = before.allTime.find((e) => e.name === hiddenPlayer.name).id;
}
// The best-known attack is longer than a name may be: it is written into the store directly, as a
// name from an older server or another tool could be.
await stopServer(server);
execFileSync(serverBinary, ['--db', path.join(work, 'lb.db'), '--hide', hiddenPlayer.id]);
execFileSync('sqlite3', [path.join(work, 'lb.db'),
  "UPDATE players SET name = '" + XSS_NAME + "' WHERE name = '" + seeded[0].name + "'"]);
seeded[0].name = XSS_NAME;
server = startServer();
ports = await server.ready;

// Higher score first; equal scores keep the order they were reported in (earlier first).
const expected = seeded.map((s, i) => ({ ...s, i }))
  .sort((a, b) => b.score - a.score || a.i - b.i);
const base = 'https://127.0.0.1:' + ports.https;

// ---- Headers and the public lists ----

const front = await request(ports.https, 'GET', '/');
assert.equal(front.status, 200);
assert.match(front.headers['content-security-policy'], /default-src 'self'/);
assert.doesNotMatch(front.headers['content-security-policy'], /unsafe-inline|unsafe-eval/);
assert.equal(front.headers['x-content-type-options'], 'nosniff');
assert.equal(front.headers['set-cookie'], undefined);
assert.doesNotMatch(front.text, /<script>|<script [^>]*>[^<]/, 'no inline script');
const boardsReply = await request(ports.https, 'GET', '/api/leaderboards/boards');
for (const s of seeded) assert.ok(!boardsReply.text.includes(s.device), 'a device id is shown');
const boards = JSON.parse(boardsReply.text);
const publicId = (s) => boards.allTime.find((e) => e.name === s.name).id;
const badGame = await request(ports.https, 'GET', '/api/leaderboards/game?id=nope');
assert.equal(badGame.status, 400);
assert.ok(!boards.allTime.some((e) => e.id === hiddenPlayer.id), 'a hidden player is on the board');
const hiddenGame = await request(ports.https, 'GET', '/api/leaderboards/game?id=' + hiddenPlayer.id);
assert.equal(hiddenGame.status, 404, 'a hidden player\'s game is shown');

// ---- The browser ----

const flags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];
const profile = fs.mkdtempSync(path.join(work, 'profile-'));
const context = await chromium.launchPersistentContext(profile, {
  executablePath: browserPath, args: flags, headless: true, ignoreHTTPSErrors: true,
  viewport: { width: 1280, height: 900 },
});
const measured = {};
const failures = [];
async function check(name, body) {
  try {
    await body();
    console.log('ok   ' + name);
  } catch (error) {
    failures.push(name);
    console.log('FAIL ' + name + '\n' + (error.stack || error));
  }
}

async function newPage() {
  const page = await context.newPage();
  page.dialogs = [];
  page.errors = [];
  page.on('dialog', (dialog) => { page.dialogs.push(dialog.message()); dialog.dismiss(); });
  page.on('pageerror', (error) => page.errors.push(String(error)));
  page.on('console', (msg) => { if (msg.type() === 'error') page.errors.push(msg.text()); });
  return page;
}

async function rowsOf(page) {
  return page.$$eval('#rows .row', (rows) => rows.map((row) => ({
    rank: row.querySelector('.rank').textContent,
    name: row.querySelector('.name').textContent,
    score: Number(row.querySelector('.value').textContent.replace(/,/g, '')),
  })));
}

const page = await newPage();

await check('the boards show the seeded order', async () => {
  await page.goto(base + '/');
  await page.waitForSelector('#rows .row');
  for (const tab of ['Today', 'This week', 'All time']) {
    await page.getByRole('tab', { name: tab }).click();
    const rows = await rowsOf(page);
    assert.deepEqual(rows.map((r) => [r.name, r.score]), expected.map((s) => [s.name, s.score]), tab);
  }
});

await check('a name that looks like markup shows as those characters and runs nothing', async () => {
  const rows = await rowsOf(page);
  assert.ok(rows.some((r) => r.name === XSS_NAME));
  assert.ok(rows.some((r) => r.name === XSS_RENAME));
  assert.equal(await page.locator('#rows img, #rows svg').count(), 0);
  assert.deepEqual(page.dialogs, []);
  assert.equal(await page.evaluate(() => document.cookie), '');
});

await check('a game plays back to its ranked score, at its own address', async () => {
  const top = expected[0];
  await page.getByRole('tab', { name: 'All time' }).click();
  await page.locator('#rows a').first().click();
  await page.waitForSelector('#player:not([hidden])');
  assert.equal(new URL(page.url()).searchParams.get('game'), publicId(top));
  assert.equal(await page.textContent('#game-title'), top.name);
  await page.selectOption('#speed', '20');
  await page.click('#play');
  await page.waitForFunction(() => {
    const [at, of] = document.getElementById('counter').textContent.split(' / ');
    return at === of;
  }, null, { timeout: 30000 });
  assert.equal(Number((await page.textContent('#score')).replace(/,/g, '')), top.score);
  assert.equal(await page.getAttribute('#play', 'aria-label'), 'Play');
  // Step back and forward: the score follows the moves.
  await page.click('#prev');
  const before = Number((await page.textContent('#score')).replace(/,/g, ''));
  assert.ok(before < top.score);
  await page.click('#next');
  assert.equal(Number((await page.textContent('#score')).replace(/,/g, '')), top.score);
  // The address alone opens the same game in a fresh page.
  const shared = await newPage();
  await shared.goto(page.url());
  await shared.waitForSelector('#player:not([hidden])');
  await shared.click('#last');
  assert.equal(Number((await shared.textContent('#score')).replace(/,/g, '')), top.score);
  assert.deepEqual(shared.errors, []);
  await shared.close();
});

await check('a player without a kept game, or hidden, shows no game', async () => {
  const none = seeded.find((s) => !s.kept);
  await page.goto(base + '/?game=' + publicId(none));
  await page.waitForFunction(() => document.getElementById('game-status').textContent.includes('No game'));
  assert.ok(await page.isHidden('#player'));
  await page.goto(base + '/?game=' + hiddenPlayer.id);
  await page.waitForFunction(() => document.getElementById('game-status').textContent.includes('No game'));
  assert.ok(await page.isHidden('#player'));
  await page.goto(base + '/?game=' + '0'.repeat(32));
  await page.waitForFunction(() => document.getElementById('game-status').textContent.includes('No game'));
});

await check('the page works by keyboard', async () => {
  page.errors = [];
  await page.goto(base + '/');
  await page.waitForSelector('#rows .row');
  await page.keyboard.press('Tab'); // the home link
  await page.keyboard.press('Tab'); // the selected tab
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Today');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'All time');
  assert.equal(await page.getAttribute('#tab-allTime', 'aria-selected'), 'true');
  await page.keyboard.press('Tab'); // refresh
  await page.keyboard.press('Tab'); // the first row
  await page.keyboard.press('Enter');
  await page.waitForSelector('#player:not([hidden])');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'play');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  assert.equal((await page.textContent('#counter')).split(' / ')[0], '2');
  await page.keyboard.press('ArrowLeft');
  assert.equal((await page.textContent('#counter')).split(' / ')[0], '1');
  await page.keyboard.press('End');
  assert.equal(Number((await page.textContent('#score')).replace(/,/g, '')), expected[0].score);
  await page.keyboard.press('Escape');
  await page.waitForSelector('#boards:not([hidden])');
  assert.deepEqual(page.errors, []);
});

await check('screenshots of the boards and of a game mid-playback', async () => {
  await page.goto(base + '/');
  await page.waitForSelector('#rows .row');
  await page.screenshot({ path: path.join(outDir, 'boards-desktop.png'), fullPage: true });
  const phone = await context.newPage();
  await phone.setViewportSize({ width: 390, height: 844 });
  await phone.goto(base + '/');
  await phone.waitForSelector('#rows .row');
  await phone.screenshot({ path: path.join(outDir, 'boards-phone.png') });
  await phone.goto(base + '/?game=' + publicId(expected[0]));
  await phone.waitForSelector('#player:not([hidden])');
  const moves = Number((await phone.textContent('#counter')).split(' / ')[1]);
  await phone.fill('#scrub', String(Math.floor(moves / 2)));
  await phone.screenshot({ path: path.join(outDir, 'game-phone.png'), fullPage: true });
  await page.goto(base + '/?game=' + publicId(expected[0]));
  await page.waitForSelector('#player:not([hidden])');
  await page.fill('#scrub', String(Math.floor(moves / 2) - 1));
  await page.click('#play'); // one move shown by playback, then paused mid-game
  await page.waitForFunction((n) => document.getElementById('counter').textContent.startsWith(n + ' '),
    Math.floor(moves / 2));
  await page.click('#play');
  await page.screenshot({ path: path.join(outDir, 'game-desktop.png'), fullPage: true });
  await phone.close();
});

// ---- Measurements (reported, not asserted: timings belong to benchmarks) ----

await check('measurements: first render, page weight, frames at 20 moves a second', async () => {
  const fresh = await newPage();
  await fresh.goto(base + '/');
  await fresh.waitForSelector('#rows .row');
  measured.firstContentfulPaintMs = await fresh.evaluate(() =>
    performance.getEntriesByName('first-contentful-paint')[0].startTime);
  measured.boardsShownMs = await fresh.evaluate(() => performance.now());
  let bytes = 0;
  for (const file of ['/', '/app.js', '/style.css', '/icon.svg']) {
    bytes += Buffer.byteLength((await request(ports.https, 'GET', file)).text);
  }
  measured.pageBytes = bytes;
  await fresh.goto(base + '/?game=' + publicId(expected[0]));
  await fresh.waitForSelector('#player:not([hidden])');
  await fresh.selectOption('#speed', '20');
  await fresh.evaluate(() => {
    window.frameGaps = [];
    window.longFrames = [];
    let last = 0;
    const record = (now) => {
      if (last) window.frameGaps.push(now - last);
      last = now;
      if (document.getElementById('play').getAttribute('aria-label') === 'Pause') requestAnimationFrame(record);
    };
    try {
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) window.longFrames.push(entry.duration);
      }).observe({ type: 'long-animation-frame', buffered: false });
    } catch (_) { /* not supported */ }
    document.getElementById('play').click();
    requestAnimationFrame(record);
  });
  await fresh.waitForFunction(() => {
    const [at, of] = document.getElementById('counter').textContent.split(' / ');
    return at === of;
  }, null, { timeout: 30000 });
  const frames = await fresh.evaluate(() => ({ gaps: window.frameGaps, long: window.longFrames }));
  const gaps = frames.gaps.slice().sort((a, b) => a - b);
  const median = gaps[Math.floor(gaps.length / 2)];
  measured.playback = {
    moves: Number((await fresh.textContent('#counter')).split(' / ')[1]),
    frames: gaps.length,
    medianFrameMs: median,
    worstFrameMs: gaps[gaps.length - 1],
    droppedFrames: frames.gaps.filter((g) => g > 1.5 * median).length,
    longAnimationFrames: frames.long.length,
  };
  await fresh.close();
});

await check('the metrics are served in Prometheus text format', async () => {
  const reply = await scrape(ports.metrics);
  assert.equal(reply.status, 200);
  assert.match(reply.type, /^text\/plain; version=0\.0\.4/);
  const metrics = parseMetrics(reply.text);
  for (const [name, type] of metrics.types) {
    if (type === 'counter') assert.match(name, /_total$/, name);
    assert.match(name, /^tessera_/, name);
  }
  assert.ok(sampleValue(metrics, 'tessera_http_requests_total',
    { route: '/api/leaderboards/boards', status: '200' }) >= 1);
  assert.ok(sampleValue(metrics, 'tessera_http_requests_total',
    { route: '/api/leaderboards/game', status: '404' }) >= 1);
  assert.ok(sampleValue(metrics, 'tessera_http_requests_total', { route: '/', status: '200' }) >= 1);
  // Histograms: buckets never fall, and +Inf is the count.
  const series = new Map();
  for (const s of metrics.samples.filter((x) => x.name.endsWith('_bucket'))) {
    const { le, ...rest } = s.labels;
    const key = s.name + JSON.stringify(rest);
    if (!series.has(key)) series.set(key, []);
    series.get(key).push([le === '+Inf' ? Infinity : Number(le), s.value, s.name, rest]);
  }
  assert.ok(series.size > 0);
  for (const buckets of series.values()) {
    for (let i = 1; i < buckets.length; ++i) {
      assert.ok(buckets[i][0] > buckets[i - 1][0] && buckets[i][1] >= buckets[i - 1][1]);
    }
    const last = buckets[buckets.length - 1];
    assert.equal(last[0], Infinity);
    assert.equal(sampleValue(metrics, last[2].replace(/_bucket$/, '_count'), last[3]), last[1]);
  }
  assert.ok(sampleValue(metrics, 'tessera_store_call_duration_seconds_count', { operation: 'top' }) >= 1);
  assert.ok(sampleValue(metrics, 'tessera_store_call_duration_seconds_count', { operation: 'kept' }) >= 1);
  assert.ok(sampleValue(metrics, 'tessera_open_connections', {}) >= 0);
  assert.equal(sampleValue(metrics, 'tessera_rate_limited_requests_total', { route: '/' }), 0);
  assert.equal(metrics.types.get('tessera_http_request_duration_seconds'), 'histogram');
  const other = await new Promise((resolve) => http.get({ host: '127.0.0.1', port: ports.metrics, path: '/' },
    (res) => { res.resume(); resolve(res.statusCode); }));
  assert.equal(other, 404);
});

await context.close();
await stopServer(server);
fs.writeFileSync(path.join(outDir, 'measurements.json'), JSON.stringify(measured, null, 2) + '\n');
console.log('measurements: ' + JSON.stringify(measured));
fs.rmSync(work, { recursive: true, force: true });
if (failures.length) {
  console.log(failures.length + ' failed: ' + failures.join('; '));
  process.exit(1);
}

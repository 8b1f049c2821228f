// Starts the simulated cluster and the console server for the browser tests, and drives Chromium.
import { spawn } from 'node:child_process';
import { mkdtempSync, writeFileSync, mkdirSync, existsSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, beforeEach } from 'node:test';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repoRoot = path.resolve(here, '../..');
const buildDir = path.resolve(repoRoot, process.env.QV_BUILD_DIR ?? 'build');
const certDir = process.env.QV_E2E_CERTS;
const artifactsDir = path.resolve(repoRoot, process.env.QV_E2E_ARTIFACTS ?? 'build/e2e-artifacts');
const nssWrapper = '/usr/lib/x86_64-linux-gnu/libnss_wrapper.so';

/** A port that is free on every loopback address of the cluster (node K listens on 127.0.0.K). */
async function freePort(hosts = ['127.0.0.1']) {
  for (;;) {
    const port = 20000 + Math.floor(Math.random() * 30000);
    const ok = await Promise.all(hosts.map((host) => portIsFree(host, port)));
    if (ok.every(Boolean)) return port;
  }
}

function portIsFree(host, port) {
  return new Promise((resolve) => {
    const server = createServer();
    server.once('error', () => resolve(false));
    server.listen(port, host, () => server.close(() => resolve(true)));
  });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function waitFor(what, check, timeoutMs = 20000) {
  const end = Date.now() + timeoutMs;
  let last;
  while (Date.now() < end) {
    try {
      if (await check()) return;
    } catch (err) {
      last = err;
    }
    await sleep(100);
  }
  throw new Error(`${what} did not become ready in ${timeoutMs} ms${last ? `: ${last.message}` : ''}`);
}

function startProcess(name, command, args, env = {}) {
  const child = spawn(command, args, { env: { ...process.env, ...env }, stdio: ['ignore', 'pipe', 'pipe'] });
  const output = [];
  const keep = (chunk) => {
    output.push(chunk.toString());
    if (output.length > 400) output.shift();
  };
  child.stdout.on('data', keep);
  child.stderr.on('data', keep);
  child.on('exit', (code, signal) => {
    if (!child.stopping) output.push(`\n[${name} exited: code ${code}, signal ${signal}]\n`);
  });
  return { child, output, name };
}

function stopProcess(proc) {
  if (!proc || proc.child.exitCode !== null) return Promise.resolve();
  proc.child.stopping = true;
  return new Promise((resolve) => {
    proc.child.once('exit', resolve);
    proc.child.kill('SIGTERM');
    setTimeout(() => proc.child.kill('SIGKILL'), 3000).unref();
  });
}

/**
 * Starts qvsim (TLS, nodes node1..nodeN on 127.0.0.K) and qvwmc in front of it, trusting the test
 * authority and resolving the node names through nss_wrapper. Returns the console's address, the
 * simulator's control interface and a stop function.
 */
export async function startCluster({ scenario = 'demo', generate, stepMs = 40, nodes = 3 } = {}) {
  // A generated cluster (generate: { nodes, hierarchies, depth }) instead of a scenario file.
  if (generate) nodes = generate.nodes;
  if (!certDir) throw new Error('QV_E2E_CERTS is not set: run the tests through e2e/run.mjs');
  const loopbacks = Array.from({ length: nodes }, (_, i) => `127.0.0.${i + 1}`);
  const backendPort = await freePort(loopbacks);
  const controlPort = await freePort();
  const consolePort = await freePort(['0.0.0.0']);

  const sim = startProcess('qvsim', path.join(buildDir, 'qvsim'), [
    ...(generate
      ? ['--generate', `${generate.nodes},${generate.hierarchies},${generate.depth}`]
      : ['--scenario', path.join(repoRoot, 'sim/scenarios', `${scenario}.json`)]),
    '--port', String(backendPort),
    '--cert-dir', certDir,
    '--control-port', String(controlPort),
    '--step-ms', String(stepMs),
  ]);
  const controlBase = `http://127.0.0.1:${controlPort}`;
  await waitFor('qvsim', async () => (await fetch(`${controlBase}/health`)).ok).catch(async (err) => {
    await stopProcess(sim);
    throw new Error(`${err.message}\n${sim.output.join('')}`);
  });

  const work = mkdtempSync(path.join(tmpdir(), 'qv-e2e-'));
  const hostsFile = path.join(work, 'hosts');
  writeFileSync(hostsFile, ['127.0.0.1 localhost', ...loopbacks.map((ip, i) => `${ip} node${i + 1}`)].join('\n') + '\n');
  const wmc = startProcess('qvwmc', path.join(buildDir, 'qvwmc'), ['-port', String(consolePort), '-backend_port', String(backendPort), '-config', path.join(work, 'none.ini')], {
    SSL_CERT_FILE: path.join(certDir, 'ca.pem'),
    LD_PRELOAD: nssWrapper,
    NSS_WRAPPER_HOSTS: hostsFile,
    // nss_wrapper keeps every name and address of the hosts file in a table of 100 entries by
    // default; a larger cluster overflows it and the later node names stop resolving.
    NSS_WRAPPER_MAX_HOSTENTS: String(Math.max(100, 4 * (nodes + 1))),
  });
  const baseUrl = `http://localhost:${consolePort}`;
  await waitFor('qvwmc', async () => (await fetch(`${baseUrl}/qvgui/`)).ok).catch(async (err) => {
    await Promise.all([stopProcess(wmc), stopProcess(sim)]);
    throw new Error(`${err.message}\n${wmc.output.join('')}`);
  });
  // A generated cluster's last node must be reachable through the console by its name (a call
  // without a token is refused by the node, not by the proxy): a name that does not resolve
  // answers 502. A scenario may have fewer nodes than `nodes`, so it is not probed.
  const last = generate ? await fetch(`${baseUrl}/qvapi/node${nodes}/qdb/uname`) : undefined;
  if (last?.status === 502) {
    await Promise.all([stopProcess(wmc), stopProcess(sim)]);
    throw new Error(`node${nodes} cannot be reached through the console (502)\n${wmc.output.join('').slice(-3000)}`);
  }

  const control = async (method, route, body) => {
    const res = await fetch(`${controlBase}${route}`, {
      method,
      headers: body ? { 'content-type': 'application/json' } : undefined,
      body: body ? JSON.stringify(body) : undefined,
    });
    if (!res.ok) throw new Error(`control ${method} ${route}: ${res.status} ${await res.text()}`);
    const text = await res.text();
    return text ? JSON.parse(text) : undefined;
  };

  return {
    baseUrl,
    consoleUrl: `${baseUrl}/qvgui/`,
    control,
    logs: () => `${sim.output.join('')}\n${wmc.output.join('')}`,
    stop: () => Promise.all([stopProcess(wmc), stopProcess(sim)]),
  };
}

const chromiumArgs = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

/** Headless Debian Chromium with a fresh profile each time. */
export function launchBrowser() {
  return chromium.launch({ executablePath: process.env.QV_CHROMIUM ?? '/usr/bin/chromium', args: chromiumArgs });
}

/**
 * What an open dialog (or else the page) showed when a story failed, with the disabled buttons, so
 * a failure on a machine without the screenshot still tells where the story stood.
 */
async function shownAtFailure(page) {
  const shown = await page.evaluate(() => {
    const dialog = [...document.querySelectorAll('[role="dialog"]')].pop();
    const root = dialog ?? document.body;
    const disabled = [...root.querySelectorAll('button[disabled], [aria-disabled="true"]')].map((b) => b.id || b.textContent).filter(Boolean);
    const inputs = [...root.querySelectorAll('input')].filter((i) => i.id).map((i) => `${i.id}=${JSON.stringify(i.value)}${i.disabled ? ' (disabled)' : ''}`);
    return { text: root.innerText.slice(0, 1500), disabled, inputs: inputs.slice(0, 30) };
  }).catch(() => undefined);
  if (!shown) return '';
  return `\n(shown: ${JSON.stringify(shown.text)}\n inputs: ${shown.inputs.join(', ')}\n disabled: ${shown.disabled.join(', ')})`;
}

/**
 * Runs one story in a fresh browser context; on failure saves a screenshot named after the test
 * under the artifacts folder, then rethrows.
 */
export async function story(t, browser, options, body) {
  const context = await browser.newContext({ viewport: { width: 1400, height: 900 }, ...options });
  const page = await context.newPage();
  try {
    await body(page, context);
  } catch (err) {
    mkdirSync(artifactsDir, { recursive: true });
    const file = path.join(artifactsDir, `${t.name.replace(/[^\w.-]+/g, '_')}.png`);
    await page.screenshot({ path: file, fullPage: true }).catch(() => {});
    err.message += `\n(screenshot: ${file})${await shownAtFailure(page)}`;
    throw err;
  } finally {
    await context.close();
  }
}

export function requireBuilt() {
  for (const program of ['qvsim', 'qvwmc']) {
    if (!existsSync(path.join(buildDir, program))) throw new Error(`${program} is not built in ${buildDir}: run make build`);
  }
}

/** Opens the sign-in page and fills the form, ready to submit. */
export async function fillSignInForm(page, consoleUrl, user, password, { keep = false } = {}) {
  await page.goto(consoleUrl);
  await page.locator('#username').fill(user);
  await page.locator('#password').fill(password);
  if (keep) await page.locator('#keepSignIn').check();
}

/** Signs in from the sign-in form and waits for the landing page. */
export async function signIn(page, consoleUrl, user, password, options) {
  await fillSignInForm(page, consoleUrl, user, password, options);
  await page.locator('#signInButton').click();
  await page.waitForURL(/#\/resource\/tree$/, { timeout: 30000 });
}

/** Text of an element once it shows the expected value (Playwright polls until then). */
export async function expectText(page, selector, text, timeout = 15000) {
  await page.locator(selector).filter({ hasText: text }).first().waitFor({ timeout });
}

/** Browser storage of the page as a plain object. */
export function storage(page) {
  return page.evaluate(() => Object.fromEntries(Object.entries(window.localStorage)));
}

/** Waits until the grid's header of a server shows the given status (Alive, Warning, Dead, Unknown). */
export async function expectServerStatus(page, server, status, timeout = 15000) {
  await page.locator(`.serverHeader[data-server="${server}"][data-status="${status}"]`).waitFor({ timeout });
}

/** Opens the sign-in status page and waits until a server's row shows the given sign-in state. */
export async function expectSignInStatus(page, server, signedIn, timeout = 15000) {
  if (!page.url().endsWith('#/server/signin-status')) await page.locator('#navSignInStatus').click();
  await page.locator(`.signInStatusRow[data-server="${server}"][data-status="${signedIn}"]`).waitFor({ timeout });
}

/**
 * One simulated cluster and one browser for a test file, reset to the scenario before each test.
 * Returns an object whose `cluster` and `browser` are set once the file's tests start.
 */
export function useCluster(options = {}) {
  const env = { cluster: undefined, browser: undefined };
  before(async () => {
    requireBuilt();
    env.cluster = await startCluster(options);
    env.browser = await launchBrowser();
  });
  after(async () => {
    await env.browser?.close();
    await env.cluster?.stop();
  });
  beforeEach(() => env.cluster.control('POST', '/reset'));
  return env;
}

/** Waits until the windowed resource grid draws the selector, scrolling it through from the top
 *  (half a screen at a time) on each try: rows far from the view are not drawn. */
export async function findInGrid(page, selector, timeout = 30000) {
  const grid = page.locator('#resourceTree');
  const deadline = Date.now() + timeout;
  for (;;) {
    await grid.evaluate((element) => { element.scrollTop = 0; });
    for (let atEnd = false; ;) {
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      if (await page.locator(selector).count() > 0) return page.locator(selector).first();
      if (atEnd) break;
      atEnd = await grid.evaluate((element) => {
        element.scrollTop += element.clientHeight / 2;
        return element.scrollTop + element.clientHeight >= element.scrollHeight - 1;
      });
    }
    if (Date.now() > deadline) throw new Error(`${selector} was not drawn in the resource grid within ${timeout} ms`);
    await page.waitForTimeout(250);
  }
}

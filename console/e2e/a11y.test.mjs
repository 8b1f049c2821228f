// Every page, menu and dialog of the console, in each built-in theme, checked with axe against the
// WCAG 2.1 A and AA rules: a serious or critical finding fails. axe is evaluated into the page
// through the browser's debugging protocol, which the page's Content-Security-Policy does not govern.
import { after, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { findInGrid, signIn, story, useCluster } from './harness.mjs';

const env = useCluster();

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const THEMES = ['light', 'dark', 'tritanopia', 'protanopiaDeuteranopia'];
const RULE_TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];
const FAILING = new Set(['serious', 'critical']);
// Findings still open, reported in the table but not failing (none now).
const OPEN = new Set([]);
// State marks (the console's state icons and the framework's icons in a state colour) need 3:1
// against what they lie on; axe does not look at graphics, so the audit measures them itself.
const MARKS = 'svg.stateIcon, svg[class*="MuiSvgIcon-color"]';

/** Serious and critical findings per place and theme, printed as a table after the file. */
const tally = [];
after(() => {
  if (tally.length === 0) return;
  const rows = tally.map(({ where, theme, findings }) => {
    const count = (impact) => findings.filter((f) => f.impact === impact).reduce((sum, f) => sum + f.targets.length, 0);
    return `${where.padEnd(34)} ${theme.padEnd(22)} serious ${String(count('serious')).padStart(3)}  critical ${String(count('critical')).padStart(3)}`;
  });
  console.log(`axe findings (elements) per place and theme:\n${rows.join('\n')}`);
});

const cell = (server, tag) => `.resourceCell[data-server="${server}"][data-tag="${tag}"]`;

/** Moves to a console route without reloading the application. */
async function go(page, route) {
  await page.evaluate((hash) => { window.location.hash = hash; }, `#${route}`);
}

/** Switches the theme the way another tab's choice would reach this one, and waits for it. */
async function useTheme(page, theme) {
  await page.evaluate((name) => {
    localStorage.setItem('currentThemeName', name);
    window.dispatchEvent(new StorageEvent('storage', { key: 'currentThemeName', newValue: name, storageArea: localStorage }));
  }, theme);
  await page.waitForFunction((name) => document.documentElement.dataset.theme === name, theme);
}

/** Waits until no finite animation or transition runs (a fading dialog would give false colours). */
async function settle(page) {
  await page.waitForFunction(() => document.getAnimations().every((animation) =>
    animation.playState !== 'running' || animation.effect?.getTiming().iterations === Infinity), null, { timeout: 10000 });
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

/**
 * The contrast of every shown state mark in `scope` against the opaque colour under it (its
 * ancestors' backgrounds laid on white), as a finding when it falls short of 3:1.
 */
async function markFindings(page, scope) {
  const short = await page.evaluate(({ scope, marks }) => {
    const rgba = (text) => { const [r, g, b, a = 1] = text.match(/[\d.]+/g).map(Number); return [r, g, b, a]; };
    const over = (top, under) => [0, 1, 2].map((i) => top[i] * top[3] + under[i] * (1 - top[3])).concat(1);
    const channel = (v) => (v / 255 <= 0.04045 ? v / 255 / 12.92 : ((v / 255 + 0.055) / 1.055) ** 2.4);
    const luminance = ([r, g, b]) => 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
    const ratio = (a, b) => { const [high, low] = [luminance(a), luminance(b)].sort((x, y) => y - x); return (high + 0.05) / (low + 0.05); };
    const roots = scope ? [...document.querySelectorAll(scope)] : [document.body];
    return roots.flatMap((root) => [...root.querySelectorAll(marks)]).filter((mark) => mark.getBoundingClientRect().width > 0).map((mark) => {
      const layers = [];
      for (let node = mark.parentElement; node; node = node.parentElement) {
        const colour = rgba(getComputedStyle(node).backgroundColor);
        if (colour[3] > 0) layers.push(colour);
        if (colour[3] >= 1) break;
      }
      const background = layers.reverse().reduce((under, top) => over(top, under), [255, 255, 255, 1]);
      const colour = over(rgba(getComputedStyle(mark).color), background);
      const name = mark.id || mark.dataset.icon || [...mark.classList].find((c) => c.startsWith('MuiSvgIcon-color'));
      return { name, ratio: ratio(colour, background), colours: `rgb(${colour.slice(0, 3).map(Math.round)}) on rgb(${background.slice(0, 3).map(Math.round)})` };
    }).filter(({ ratio }) => ratio < 3);
  }, { scope, marks: MARKS });
  return short.length === 0 ? [] : [{
    rule: 'state-mark-contrast', impact: 'serious', targets: short.map(({ name, ratio }) => `${name} ${ratio.toFixed(2)}:1`), summary: short[0].colours,
  }];
}

/**
 * Runs axe on the page, or only on the open overlays (menus, drawers, dialogs) when `overlay` is
 * set, once in each theme, and measures the state marks there; records what it finds and returns
 * the failing findings.
 */
async function audit(page, where, { overlay = false } = {}) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(axeSource);
  // The pointer would otherwise rest on a cell and dim it as hovering does.
  await page.mouse.move(0, 0);
  const failing = [];
  for (const theme of THEMES) {
    await useTheme(page, theme);
    await settle(page);
    const findings = await page.evaluate(async ({ overlay, tags }) => {
      const context = overlay ? document.querySelectorAll('.MuiModal-root:not(.MuiModal-hidden)') : document;
      const result = await window.axe.run(context, { runOnly: { type: 'tag', values: tags }, resultTypes: ['violations'] });
      return result.violations.map((v) => ({
        rule: v.id,
        impact: v.impact,
        targets: v.nodes.map((n) => n.target.join(' ')),
        summary: v.nodes[0]?.failureSummary?.split('\n').slice(0, 2).join(' ') ?? '',
      }));
    }, { overlay, tags: RULE_TAGS });
    findings.push(...await markFindings(page, overlay ? '.MuiModal-root:not(.MuiModal-hidden)' : null));
    const bad = findings.filter((f) => FAILING.has(f.impact));
    tally.push({ where, theme, findings: bad });
    failing.push(...bad.filter((f) => !OPEN.has(`${where}/${f.rule}`)).map((f) => ({ ...f, where, theme })));
  }
  return failing;
}

function report(failing) {
  return failing.map((f) => `${f.where} [${f.theme}] ${f.impact} ${f.rule}: ${f.targets.slice(0, 4).join(', ')}` +
    `${f.targets.length > 4 ? ` (+${f.targets.length - 4})` : ''} — ${f.summary}`).join('\n');
}

/**
 * Closes every open overlay: a dialog by its title's close mark, a menu or drawer by Escape; a
 * question whether to discard the input is answered yes.
 */
async function closeOverlays(page) {
  const open = page.locator('.MuiModal-root:not(.MuiModal-hidden)');
  let stuck = false;
  for (let attempt = 0; attempt < 8; attempt += 1) {
    const count = await open.count();
    if (count === 0) return;
    const top = open.last();
    const closeMark = top.locator('.MuiDialogTitle-root button:not([disabled])');
    const discard = top.locator('.MuiDialogActions-root button.MuiButton-contained:not([disabled])');
    // A button may leave with its closing dialog before the click lands: look again rather than wait.
    const click = (button) => button.first().click({ timeout: 3000 }).catch(() => {});
    if (attempt > 0 && await discard.count() && (stuck || !(await closeMark.count()))) await click(discard);
    else if (await closeMark.count()) await click(closeMark);
    else await page.keyboard.press('Escape');
    stuck = !(await page.waitForFunction((before) => document.querySelectorAll('.MuiModal-root:not(.MuiModal-hidden)').length !== before,
      count, { timeout: 3000 }).then(() => true, () => false));
  }
  throw new Error('an overlay would not close');
}

/** Opens an overlay with `open`, waits for `ready`, checks it in every theme and closes it. */
async function auditOverlay(page, where, open, ready) {
  await open();
  await page.locator(ready).first().waitFor({ timeout: 30000 });
  const failing = await audit(page, where, { overlay: true });
  await closeOverlays(page);
  return failing;
}

/** Right-clicks an element of the grid and picks a menu entry. */
const fromMenu = (page, target, entry) => async () => {
  await (await findInGrid(page, target)).click({ button: 'right' });
  await page.locator(`#${entry}`).click();
};

test('sign-in page, frame, menus and settings pass axe in every theme', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await page.goto(env.cluster.consoleUrl);
    await page.locator('#username').waitFor();
    const failing = await audit(page, 'sign-in page');
    // The focused user-name field shows its label in the accent colour.
    await page.locator('#username').focus();
    failing.push(...await audit(page, 'sign-in page, name focused'));

    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await page.locator('.treeRow').first().waitFor({ timeout: 30000 });
    failing.push(...await audit(page, 'resource tree'));
    failing.push(...await auditOverlay(page, 'settings drawer', () => page.locator('#settingsButton').click(), '#settingsDrawer'));
    failing.push(...await auditOverlay(page, 'help menu', () => page.locator('#helpButton').click(), '#helpMenu'));
    failing.push(...await auditOverlay(page, 'about dialog', async () => {
      await page.locator('#helpButton').click();
      await page.locator('#versionInfoMenuItem').click();
    }, '#aboutDialog'));
    failing.push(...await auditOverlay(page, 'account menu', () => page.locator('#accountButton').click(), '#accountMenu'));
    failing.push(...await auditOverlay(page, 'tree settings', () => page.locator('#pageSettingsButton').click(), '#expandTreeButton'));
    assert.equal(failing.length, 0, `axe findings:\n${report(failing)}`);
  });
});

test('the grid\'s menus and the dialogs they open pass axe in every theme', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await page.locator(`${cell('node2', 'app-web')}[data-state="OSU"]`).waitFor({ timeout: 30000 });
    const standby = cell('node2', 'app-web');
    const failing = [];
    const overlays = [
      ['resource menu', async () => (await findInGrid(page, standby)).click({ button: 'right' }), '#resourceContextMenu'],
      ['server menu', () => page.locator('.serverHeader[data-server="node1"]').click({ button: 'right' }), '#serverContextMenu'],
      ['operations menu', () => page.locator('#operationMenuButton').click(), '#ResourceCreateMenuItem'],
      ['in service dialog', fromMenu(page, standby, 'InServiceMenuItem'), '#InService_2_DialogCONFIRMContent'],
      ['out of service dialog', fromMenu(page, cell('node1', 'app-web'), 'OutOfServiceMenuItem'), '#OutOfService_DialogTitle'],
      ['unextend dialog', fromMenu(page, standby, 'UnextendMenuItem'), '#Unextend_DialogTitle'],
      ['delete dialog', fromMenu(page, standby, 'DeleteResourceMenuItem'), '[role="dialog"]:visible'],
      ['create dependency dialog', fromMenu(page, standby, 'CreateDependencyMenuItem'), '#CreateDependencyDialog'],
      ['delete dependency dialog', fromMenu(page, standby, 'DeleteDependencyMenuItem'), '[role="dialog"]:visible'],
      ['edit properties dialog', fromMenu(page, standby, 'ResourceEditPropertiesMenuItem'), '#ResourceEditPropertiesDialog'],
      ['extend wizard', fromMenu(page, cell('node1', 'app-crm'), 'ExtendMenuItem'), '#ExtendResourceDialog'],
      ['create wizard', async () => {
        await page.locator('.serverHeader[data-server="node1"]').click({ button: 'right' });
        await page.locator('#CreateResourceMenuItem').click();
      }, '#CreateResourceDialog'],
      ['create comm path dialog', async () => {
        await page.locator('.serverHeader[data-server="node1"]').click({ button: 'right' });
        await page.locator('#CreateCommunicationPathMenuItem').click();
      }, '[role="dialog"]:visible'],
    ];
    for (const [where, open, ready] of overlays) failing.push(...await auditOverlay(page, where, open, ready));
    assert.equal(failing.length, 0, `axe findings:\n${report(failing)}`);
  });
});

test('server, resource and log pages and their dialogs pass axe in every theme', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    const failing = [];

    await go(page, '/server/properties/node1');
    await page.locator('#serverProperties').waitFor({ timeout: 30000 });
    failing.push(...await audit(page, 'server properties'));
    failing.push(...await auditOverlay(page, 'edit server properties dialog', async () => {
      await page.locator('#operationMenuButton:not([disabled])').click();
      await page.locator('#editServerPropertiesMenuItem').click();
    }, '.editFailoverRow'));

    await go(page, '/server/communicationpath');
    await page.locator('#commPathTables').waitFor({ timeout: 30000 });
    failing.push(...await audit(page, 'communication paths'));
    for (const [where, entry] of [['create comm path (page)', 'createCommPathMenuItem'], ['delete comm path dialog', 'deleteCommPathMenuItem']]) {
      failing.push(...await auditOverlay(page, where, async () => {
        await page.locator('#operationMenuButton:not([disabled])').click();
        await page.locator(`#${entry}`).click();
      }, '[role="dialog"]:visible'));
    }

    await go(page, '/resource/properties/node1/app-web');
    await page.locator('#PropertiesEditMenuItem, #operationMenuButton').first().waitFor({ timeout: 30000 });
    await page.getByText('app-web').first().waitFor();
    failing.push(...await audit(page, 'resource properties'));

    // Kit panels whose rows are tinted in a state's colour: DRBD connections, mirror targets, a full file system.
    for (const [server, tag] of [['node1', 'drbd-data'], ['node1', 'datarep-web'], ['node2', 'fs-logs']]) {
      await go(page, `/resource/properties/${server}/${encodeURIComponent(tag)}`);
      await page.locator('.stateTinted svg').first().waitFor({ timeout: 30000 });
      failing.push(...await audit(page, `${tag} panel`));
    }

    await go(page, '/logs/node1');
    await page.locator('.logLine').first().waitFor({ timeout: 30000 });
    failing.push(...await audit(page, 'logs'));

    // A server that refuses the token asks to sign in again.
    await env.cluster.control('POST', '/tokens/revoke', { node: 'node2' });
    await go(page, '/server/signin-status');
    await page.locator('#signInStatusTable').waitFor({ timeout: 30000 });
    await go(page, '/logs/node2');
    await page.locator('.reSignInDialog[data-server="node2"]').waitFor({ timeout: 30000 });
    failing.push(...await audit(page, 're-sign-in dialog', { overlay: true }));
    await closeOverlays(page);
    await go(page, '/server/signin-status');
    await page.locator('.signInStatusRow[data-server="node2"]').waitFor({ timeout: 30000 });
    failing.push(...await audit(page, 'sign-in status'));
    assert.equal(failing.length, 0, `axe findings:\n${report(failing)}`);
  });
});

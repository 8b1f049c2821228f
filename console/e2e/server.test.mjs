// Server pages: failover policies, communication paths, logs and the sign-in status.
import { beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { expectText, signIn, story, useCluster } from './harness.mjs';

const env = useCluster();
beforeEach(async () => {
  await env.cluster.control('DELETE', '/requests');
});

/** Moves to a console route without reloading the application. */
async function go(page, route) {
  await page.evaluate((hash) => { window.location.hash = hash; }, `#${route}`);
}

/** Picks an option of a select field. */
async function choose(page, fieldId, value) {
  await page.locator(`#${fieldId}`).click();
  await page.locator(`ul[role="listbox"] li[data-value="${value}"]`).click();
  await page.locator('ul[role="listbox"]').waitFor({ state: 'detached' });
}

async function requests(node, method) {
  return env.cluster.control('GET', `/requests?node=${node}&method=${method}`);
}

async function openMenuEntry(page, entryId) {
  await page.locator('#operationMenuButton:not([disabled])').click();
  await page.locator(`#${entryId}`).click();
}

test('changing one remote server\'s block-failover flag sends one PATCH naming only that flag', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin', { keep: true });
    await go(page, '/server/properties/node1');
    await expectText(page, '#shutdownStrategy', 'Switchover Resources');
    await openMenuEntry(page, 'editServerPropertiesMenuItem');

    const ownRow = page.locator('.editFailoverRow[data-server="node1"]');
    await ownRow.waitFor();
    assert.equal(await ownRow.locator('.confirm_failover-on').isDisabled(), true, 'own confirm-failover is fixed');
    assert.equal(await ownRow.locator('.block_failover-on').isDisabled(), false);
    assert.equal(await page.locator('#editServerPropertiesExecute').isDisabled(), true, 'nothing changed yet');

    const row = page.locator('.editFailoverRow[data-server="node2"]');
    const wasOn = (await row.locator('.block_failover-on').getAttribute('aria-pressed')) === 'true';
    await row.locator(wasOn ? '.block_failover-off' : '.block_failover-on').click();
    await page.locator('#editServerPropertiesExecute:not([disabled])').click();
    await page.locator('#editServerPropertiesSuccess').waitFor({ timeout: 30000 });

    const patches = await requests('node1', 'PATCH');
    assert.equal(patches.length, 1);
    assert.match(patches[0].target, /\/server\/policy\/failover$/);
    assert.deepEqual(JSON.parse(patches[0].body), { node2: { block_failover: !wasOn } });

    await page.locator('#editServerPropertiesClose').click();
    await page.reload();
    await page.waitForURL(/#\/resource\/tree$/, { timeout: 30000 });
    await go(page, '/server/properties/node1');
    await expectText(page, '.failoverRow[data-server="node2"] .blockFailover', wasOn ? 'Off' : 'On', 30000);
  });
});

test('a path between node1 and node3 with the proposed priority exists in both directions', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await go(page, '/server/communicationpath');
    await page.locator('.pairTable[data-local="node1"][data-remote="node3"]').waitFor({ timeout: 30000 });
    await openMenuEntry(page, 'createCommPathMenuItem');

    await choose(page, 'createLocalServer', 'node1');
    await choose(page, 'createRemoteServer', 'node3');
    assert.equal(await page.locator('#createPriority').inputValue(), '2', 'priority 1 is taken by the existing path');
    await choose(page, 'createLocalIp', '192.168.50.11');
    await choose(page, 'createRemoteIp', '192.168.50.13');
    await page.locator('#createCommPathConfirm:not([disabled])').click();
    await expectText(page, '#confirm-priority', '2');
    await page.locator('#createCommPathCreate').click();
    await page.locator('#createCommPathSuccess').waitFor({ timeout: 30000 });
    await page.locator('#createdCommPaths .pairTable[data-local="node1"][data-remote="node3"]').waitFor();

    for (const [node, body] of [['node1', { local_ip: '192.168.50.11', remote_ip: '192.168.50.13', sys: 'node3' }],
      ['node3', { local_ip: '192.168.50.13', remote_ip: '192.168.50.11', sys: 'node1' }]]) {
      const posts = (await requests(node, 'POST')).filter((r) => r.target.endsWith('/commpath'));
      assert.equal(posts.length, 1, `one path created on ${node}`);
      assert.equal(posts[0].status, 201);
      assert.deepEqual(JSON.parse(posts[0].body), { ...body, priority: '2' });
    }
    await page.locator('#createCommPathClose').click();
    const table = page.locator('#commPathTables .pairTable[data-local="node1"][data-remote="node3"]');
    await table.locator('.pathRow', { hasText: '192.168.50.11' }).locator('.pathStatus', { hasText: 'ALIVE' }).waitFor({ timeout: 30000 });
  });
});

test('deleting every path between node1 and node2 warns with the tags they share', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await go(page, '/server/communicationpath');
    await expectText(page, '#commPathSummaryTitle', 'Degraded', 30000);
    await openMenuEntry(page, 'deleteCommPathMenuItem');

    const table = page.locator('#deleteCommPathDialog .pairTable[data-local="node1"][data-remote="node2"]');
    const boxes = table.locator('.pathCheckbox input');
    assert.equal(await boxes.count(), 2);
    for (let i = 0; i < 2; i += 1) await boxes.nth(i).check();
    await page.locator('#deleteCommPathConfirm:not([disabled])').click();

    const warning = page.locator('.deleteWarning[data-server="node1"]');
    await warning.waitFor();
    const tags = await warning.locator('.warningTag').allTextContents();
    for (const tag of ['oracle-ORCL', 'fs-oradata', 'app-billing']) assert.ok(tags.includes(tag), `${tag} is warned about`);
    assert.ok(!tags.includes('app-reports'), 'a hierarchy of node1 and node3 only is not');

    await page.locator('#deleteCommPathDelete').click();
    await page.locator('#deleteCommPathSuccess').waitFor({ timeout: 30000 });
    const deletes = [...await requests('node1', 'DELETE'), ...await requests('node2', 'DELETE')];
    assert.equal(deletes.length, 4, 'both directions of both paths');
    assert.ok(deletes.every((r) => r.status === 200));
  });
});

test('adding a remote server as a user who is not administrator there is refused', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    // node3 is unreachable during the sign-in, so the console holds no token for it.
    await env.cluster.control('POST', '/nodes/node3/down');
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await env.cluster.control('POST', '/nodes/node3/up');
    await go(page, '/server/communicationpath');
    // The shell may offer a sign-in to the server it missed; decline it here.
    const offered = page.locator('.reSignInDialog[data-server="node3"]');
    if (await offered.waitFor({ timeout: 10000 }).then(() => true, () => false)) {
      await page.keyboard.press('Escape');
      await offered.waitFor({ state: 'detached' });
    }
    await openMenuEntry(page, 'createCommPathMenuItem');

    await page.locator('#addServerToggle').click();
    await page.locator('#addServerHostName').fill('node3');
    await page.locator('#addServerConfirm').click();
    await page.locator('#remoteSignInUsername').fill('dbadmin');
    await page.locator('#remoteSignInPassword').fill('dbadmin');
    await page.locator('#remoteSignInButton').click();
    await expectText(page, '#createCommPathDialog .errorEntry', 'Adding a remote server requires the Administrator role on that server.');
    await page.locator('#remoteSignInForm').waitFor({ state: 'detached' });
    await page.locator('#createRemoteServer').click();
    assert.equal(await page.locator('ul[role="listbox"] li[data-value="node3"]').count(), 0, 'node3 is not offered');
  });
});

test('logs: 500 lines, a filter without match, and a saved file with CR LF', async (t) => {
  await story(t, env.browser, { acceptDownloads: true }, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await go(page, '/logs/node1');
    await expectText(page, '#logLines', 'started on node1', 30000);

    await choose(page, 'logLineCount', '500');
    await expectText(page, '#logLines', 'started on node1');
    const gets = (await requests('node1', 'GET')).filter((r) => r.target.includes('/log'));
    assert.ok(gets.some((r) => /\/log\?tail=500$/.test(r.target)), 'asked for 500 lines');

    await page.locator('#logFilter').fill('no line has this text');
    await page.locator('#noDataAvailable').waitFor();
    assert.equal(await page.locator('#saveLogButton').isDisabled(), true);

    await page.locator('#logFilter').fill('comm:heartbeat');
    await page.locator('.logLine').first().waitFor();
    const shown = await page.locator('.logLine').allTextContents();
    const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#saveLogButton').click()]);
    assert.match(download.suggestedFilename(), /^node1_\d{14}\.log$/);
    const text = readFileSync(await download.path(), 'utf8');
    assert.equal(text, shown.join('\r\n'));
    assert.ok(text.includes('\r\n') && !/[^\r]\n/.test(text), 'CR LF line ends only');
  });
});

test('a revoked token shows "Unauthenticated" with a working "Sign in" button', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await env.cluster.control('POST', '/tokens/revoke', { node: 'node2' });
    await go(page, '/logs/node2');
    const reSignIn = page.locator('.reSignInDialog[data-server="node2"]');
    await reSignIn.waitFor({ timeout: 30000 });
    await page.keyboard.press('Escape');
    await reSignIn.waitFor({ state: 'detached' });

    await go(page, '/server/signin-status');
    const row = page.locator('.signInStatusRow[data-server="node2"]');
    await expectText(page, '.signInStatusRow[data-server="node2"] .signInStatus', 'Unauthenticated');
    await expectText(page, '.signInStatusRow[data-server="node1"] .signInStatus', 'Authenticated');
    await row.locator('.signInButton').click();
    await page.locator('#reSignIn-node2-username').fill('admin');
    await page.locator('#reSignIn-node2-password').fill('admin');
    await page.locator('#reSignIn-node2-password').press('Enter');
    await expectText(page, '.signInStatusRow[data-server="node2"] .signInStatus', 'Authenticated', 30000);
  });
});

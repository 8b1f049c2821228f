// Signing in once to the whole cluster, keeping the sign-in, and signing out.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { expectSignInStatus, expectText, signIn, storage, story, useCluster } from './harness.mjs';

const NODES = ['node1', 'node2', 'node3'];
const env = useCluster();

test('one password signs in to all three servers', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    for (const node of NODES) await page.locator(`.serverHeader[data-server="${node}"]`).waitFor();
    for (const node of NODES) {
      await expectSignInStatus(page, node, 'Authenticated');
      await expectText(page, `#permission-${node}`, 'Administrator');
    }
    // Without "Keep me signed in" no token is stored in the browser.
    const stored = await storage(page);
    for (const node of NODES) assert.equal(stored[node], undefined);
  });
});

test('a wrong password shows the authentication failure', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await page.goto(env.cluster.consoleUrl);
    await page.locator('#username').fill('admin');
    await page.locator('#password').fill('wrong');
    await page.locator('#signInButton').click();
    await expectText(page, '#signInError', 'Authentication failed. Incorrect user name, password, or user group.');
    assert.match(page.url(), /#\/signin$/);
  });
});

test('the sign-in button stays disabled until both fields are filled', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await page.goto(env.cluster.consoleUrl);
    const button = page.locator('#signInButton');
    assert.equal(await button.isDisabled(), true);
    await page.locator('#username').fill('admin');
    assert.equal(await button.isDisabled(), true);
    await page.locator('#password').fill('admin');
    assert.equal(await button.isDisabled(), false);
  });
});

test('"Keep me signed in" survives a reload, and sign-out removes every stored token', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin', { keep: true });
    for (const node of NODES) await page.locator(`.serverHeader[data-server="${node}"]`).waitFor();
    let stored = await storage(page);
    for (const node of NODES) assert.ok(JSON.parse(stored[node]).value, `token of ${node} is kept`);
    assert.equal(JSON.parse(stored.keepSignIn).value, 'true');

    await page.reload();
    await page.waitForURL(/#\/resource\/tree$/);
    for (const node of NODES) await expectSignInStatus(page, node, 'Authenticated');
    assert.equal(await page.locator('#password').count(), 0, 'no password is asked');

    await page.locator('#accountButton').click();
    await expectText(page, '#accountUserName', 'admin');
    await page.locator('#signOutMenuItem').click();
    await page.locator('#signOutPage').waitFor();
    await page.locator('#signInForm').waitFor({ timeout: 15000 });
    stored = await storage(page);
    for (const key of [...NODES, 'keepSignIn', 'localhost']) assert.equal(stored[key], undefined, `${key} removed`);
  });
});

test('a user whose role differs between servers gets the warning mark', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'dbadmin', 'dbadmin');
    await expectSignInStatus(page, 'node3', 'Authenticated');
    await expectText(page, '#permission-node1', 'Administrator');
    await expectText(page, '#permission-node2', 'Operator');
    await expectText(page, '#permission-node3', 'Guest');
    await page.locator('#signInStatusWarningMark').waitFor();
  });
});

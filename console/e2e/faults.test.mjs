// How the console reports servers that refuse their token, cannot be reached or have stopped.
import { test } from 'node:test';
import { expectServerStatus, expectSignInStatus, expectText, signIn, story, useCluster } from './harness.mjs';

const env = useCluster();

test('revoked tokens open the re-authentication dialog after the next call', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await page.locator('.serverHeader[data-server="node2"]').waitFor();
    await env.cluster.control('POST', '/tokens/revoke', { node: 'node2' });
    // A call still running from the sign-in may meet the revoked token first and open the dialog
    // before the refresh is clicked; either call is "the next call".
    const dialog = page.locator('#reSignInServer-node2');
    await Promise.race([dialog.waitFor({ timeout: 15000 }), page.locator('#refreshButton').click({ timeout: 15000 })]);

    await dialog.waitFor({ timeout: 15000 });
    await page.locator('#reSignIn-node2-username').fill('admin');
    await page.locator('#reSignIn-node2-password').fill('admin');
    await page.locator('#reSignIn-node2-signInButton').click();
    await page.locator('#reSignInServer-node2').waitFor({ state: 'detached', timeout: 15000 });
    await expectSignInStatus(page, 'node2', 'Authenticated');
  });
});

test('a node taken down shows a connection error and its server becomes unknown', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await page.locator('.serverHeader[data-server="node2"]').waitFor();
    await env.cluster.control('POST', '/nodes/node2/down');
    await page.locator('#refreshButton').click();
    await expectServerStatus(page, 'node2', 'Unknown');
    await page.locator('#errorNotification').waitFor();
    await expectSignInStatus(page, 'node2', 'ConnectionError');
    await expectText(page, '#signInStatus-node2', 'Connection error');
  });
});

test('a node whose cluster software is stopped becomes dead', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await expectServerStatus(page, 'node3', 'Alive');
    await env.cluster.control('POST', '/nodes/node3/stop');
    await page.locator('#refreshButton').click();
    await expectServerStatus(page, 'node3', 'Dead');
  });
});

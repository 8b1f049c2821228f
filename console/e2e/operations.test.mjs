// Bringing resources in and out of service from the resource tree, watching the live output.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { expectText, signIn, story, useCluster } from './harness.mjs';

// A slower stream, so the output can be seen growing.
const env = useCluster({ stepMs: 250 });

const cell = (server, tag) => `.resourceCell[data-server="${server}"][data-tag="${tag}"]`;
const outputLines = (page) => page.locator('#ContentEventMessage .progressLine').count();

/** Right-clicks a resource cell and picks "In Service"; the dialog opens straight on Confirm. */
async function openInService(page, server, tag) {
  // Right after sign-in the cell may be drawn before its server's state arrives, and its menu then
  // offers no In Service: the menu is closed and opened again until it does.
  for (const deadline = Date.now() + 30000; ;) {
    await page.locator(cell(server, tag)).click({ button: 'right', timeout: 30000 });
    const entry = page.locator('#InServiceMenuItem');
    await entry.waitFor();
    if (await entry.getAttribute('aria-disabled') !== 'true' || Date.now() > deadline) break;
    await page.keyboard.press('Escape');
    await page.waitForTimeout(500);
  }
  await page.locator('#InServiceMenuItem').click();
  await page.locator('#InService_2_DialogCONFIRMContent').waitFor();
  await expectText(page, '#actionConfirmServer', server);
  await expectText(page, '#actionConfirmResources', tag);
}

test('an administrator brings a standby hierarchy in service and watches it switch over', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await page.locator(`${cell('node2', 'app-web')}[data-state="OSU"]`).waitFor({ timeout: 30000 });
    await openInService(page, 'node2', 'app-web');
    assert.equal(await page.locator('#InService_BackButton').isDisabled(), true, 'Back is disabled when opened from a cell');

    await page.locator('#InService_ExecuteButton').click();
    await page.locator('#InService_3_DialogEXECUTEContent').waitFor();
    assert.equal(await page.locator('#InService_CloseButton').isDisabled(), true, 'Close is disabled while running');
    assert.equal(await page.locator('#InService_DialogCloseButton').isDisabled(), true, 'the title close is disabled while running');

    // The output grows while the node works.
    await page.waitForFunction(() => document.querySelectorAll('#ContentEventMessage .progressLine').length >= 2, null, { timeout: 30000 });
    const early = await outputLines(page);
    await page.waitForFunction((seen) => document.querySelectorAll('#ContentEventMessage .progressLine').length > seen, early, { timeout: 30000 });

    await page.locator('#InService_4_DialogRESULTContent').waitFor({ timeout: 60000 });
    await expectText(page, '#actionResultSuccess', 'app-web was brought in service on node2.');
    const output = await page.locator('#ContentEventMessage').innerText();
    assert.ok(output.trim().length > 0, 'the full output stays visible');
    assert.doesNotMatch(output, /Qvapi-|##END#QV#STREAM##/);

    await page.locator('#InService_CloseButton').click();
    await page.locator('#InService_DialogTitle').waitFor({ state: 'detached' });
    // The grid shows the switched hierarchy without a manual refresh.
    await page.locator(`${cell('node2', 'app-web')}[data-state="ISP"]`).waitFor({ timeout: 30000 });
    await page.locator(`${cell('node1', 'app-web')}[data-state="OSU"]`).waitFor({ timeout: 30000 });
  });
});

test('a restore that fails on the node ends with the error alert and its output', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await openInService(page, 'node2', 'app-billing');
    await page.locator('#InService_ExecuteButton').click();
    await page.locator('#InService_4_DialogRESULTContent').waitFor({ timeout: 60000 });
    await expectText(page, '#actionResultError', 'Failed to bring app-billing in service on node2.');
    assert.equal(await page.locator('#actionResultSuccess').count(), 0);
    assert.ok((await outputLines(page)) > 0, 'the output received is shown');
    assert.equal(await page.locator('#InService_CloseButton').isDisabled(), false);
  });
});

test('from a hierarchy row, In Service offers exactly the servers where it stands by', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await page.locator('.firstCell[data-tag="app-web"]').click({ button: 'right', timeout: 30000 });
    await page.locator('#InServiceMenuItem').click();
    // app-web stands by on node2 and node3: the dialog stays on Select with node2 chosen.
    await page.locator('#InService_1_DialogSELECTContent').waitFor();
    await expectText(page, '#actionServerSelect', 'node2');
    await expectText(page, '#actionResourceFixed', 'app-web');
    await page.locator('#actionServerSelect').click();
    const offered = await page.getByRole('option').allInnerTexts();
    assert.deepEqual(offered, ['node2', 'node3']);
    await page.getByRole('option', { name: 'node3', exact: true }).click();
    await expectText(page, '#actionResourceFixed', 'app-web');
    await page.locator('#InService_ConfirmButton').click();
    await expectText(page, '#actionConfirmServer', 'node3');
    assert.equal(await page.locator('#InService_BackButton').isDisabled(), false);
    await page.locator('#InService_CancelButton').click();
    await page.locator('#InService_DialogTitle').waitFor({ state: 'detached' });
  });
});

test('a stream broken off by the node ends as a failure, never as a success', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await openInService(page, 'node2', 'app-web');
    await env.cluster.control('POST', '/nodes/node2/break-stream', { after_lines: 2 });
    await page.locator('#InService_ExecuteButton').click();
    await page.locator('#InService_4_DialogRESULTContent').waitFor({ timeout: 60000 });
    await expectText(page, '#actionResultError', 'Failed to bring app-web in service on node2.');
    assert.equal(await page.locator('#actionResultSuccess').count(), 0);
    // The node still finishes the switchover: refreshing shows it, and the next story starts clean.
    await page.locator('#InService_CloseButton').click();
    await page.locator('#InService_DialogTitle').waitFor({ state: 'detached' });
    const switched = page.locator(`${cell('node2', 'app-web')}[data-state="ISP"]`);
    for (let attempt = 0; attempt < 30 && (await switched.count()) === 0; attempt += 1) {
      await page.locator('#refreshButton').click();
      await switched.waitFor({ timeout: 1000 }).catch(() => {});
    }
    await switched.waitFor({ timeout: 1000 });
  });
});

test('an operator picks Out of Service from the operations menu: server, resources, confirm, back and cancel', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'operator', 'operator');
    await page.locator(cell('node1', 'app-web')).waitFor({ timeout: 30000 });
    await page.locator('#operationMenuButton').click();
    await page.locator('#ResourceOutOfServiceMenuItem').click();
    await page.locator('#OutOfService_1_DialogSELECTContent').waitFor();
    assert.equal(await page.locator('#OutOfService_ConfirmButton').isDisabled(), true);
    // Pick app-web on the first server and confirm.
    await page.locator('#actionServerSelect').click();
    await page.getByRole('option', { name: 'node1', exact: true }).click();
    await page.locator('#actionResourceSelect').click();
    await page.getByRole('option', { name: 'app-web', exact: true }).click();
    await page.keyboard.press('Escape');
    // Escape closed only the list, never the dialog.
    await page.locator('#OutOfService_1_DialogSELECTContent').waitFor();
    await page.locator('#OutOfService_ConfirmButton').click();
    await expectText(page, '#actionConfirmResources', 'app-web');
    await page.locator('#OutOfService_BackButton').click();
    await page.locator('#OutOfService_1_DialogSELECTContent').waitFor();
    await page.locator('#OutOfService_CancelButton').click();
    await page.locator('#OutOfService_DialogTitle').waitFor({ state: 'detached' });
  });
});

// The Oracle database, listener, pluggable database and SAP ASE kits in the browser: a whole
// Oracle hierarchy and an SAP ASE database created through the wizard and extended, the
// listener's property-choice edit, and database passwords that never reach a log or an answer.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { expectText, signIn, story, useCluster } from './harness.mjs';
import {
  choose, chooseServerAndKit, closeCreate, executeCreate, extendTo, finishExtend, next, nodeGet, openCreateWizard, requestLog,
} from './wizard.mjs';

const env = useCluster({ stepMs: 20 });

const ORACLE_PASSWORD = 'Ora-s3cret-7781';
const ASE_PASSWORD = 'Ase-s3cret-9132';
const EDIT_PASSWORD = 'Ora-n3w-4410';
const SECRETS = [ORACLE_PASSWORD, ASE_PASSWORD, EDIT_PASSWORD];

const cell = (server, tag) => `.resourceCell[data-server="${server}"][data-tag="${tag}"]`;
const row = (tag, depth) => `.treeRow[data-tag="${tag}"][data-depth="${depth}"]`;

/** Scrolls the windowed grid until an element of it is drawn (new rows are fetched, so tries again for a while). */
async function reveal(page, selector, timeout = 30000) {
  const grid = page.locator('#resourceTree');
  const settled = () => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  for (const end = Date.now() + timeout; Date.now() < end;) {
    await grid.evaluate((element) => { element.scrollTop = 0; });
    for (let atEnd = false; ;) {
      await settled();
      if (await page.locator(selector).count() > 0) {
        await page.locator(selector).first().scrollIntoViewIfNeeded();
        return page.locator(selector).first();
      }
      if (atEnd) break;
      atEnd = await grid.evaluate((element) => {
        element.scrollTop += element.clientHeight / 2;
        return element.scrollTop + element.clientHeight >= element.scrollHeight - 1;
      });
    }
    await page.waitForTimeout(500);
  }
  throw new Error(`${selector} is not in the grid`);
}

/** Chooses entries of a multiple selection, then closes its list. */
async function chooseSeveral(page, select, options) {
  await page.locator(select).click();
  for (const option of options) await page.getByRole('option', { name: option, exact: true }).click();
  await page.keyboard.press('Escape');
}

async function waitForValue(page, selector, value) {
  await page.waitForFunction(([s, v]) => document.querySelector(s)?.value === v, [selector, value], { timeout: 30000 });
}

// One row per kit: the server it is created on, how its steps are filled, the tag it gets and
// what the confirm step shows.
const KITS = [
  {
    kit: 'Oracle Listener', server: 'node1', tag: 'lsnr-LISTENER_TEST',
    required: async (page) => {
      await expectText(page, '#listener_config_file', '/u01/app/oracle/product/19c/dbhome_1/network/admin/listener.ora');
      await waitForValue(page, '#listener_exe_dir', '/u01/app/oracle/product/19c/dbhome_1/bin');
      await expectText(page, '#listener_user', 'oracle');
      await chooseSeveral(page, '#listener_listener', ['LISTENER_TEST']);
    },
    options: async (page) => {
      await page.locator('#listener_protection_level').getByRole('button', { name: 'Intermediate' }).click();
      await chooseSeveral(page, '#listener_ip_resource', ['ip-10.1.2.55']);
    },
    confirm: [['#listenerConfirm_listener', 'LISTENER_TEST'], ['#listenerConfirm_ip_resource', 'ip-10.1.2.55']],
  },
  {
    kit: 'Oracle Database', server: 'node1', tag: 'oracle-TEST',
    required: async (page) => choose(page, '#oracle_sid', 'TEST'),
    options: async (page) => {
      // The listener just made is the last one offered, so it is the one chosen.
      await expectText(page, '#oracle_listener', 'lsnr-LISTENER_TEST');
      assert.equal(await page.locator('#oracle_password').isDisabled(), true, 'no password without a user');
      await page.locator('#oracle_username').fill('qvmon');
      await page.locator('#oracle_password').fill(ORACLE_PASSWORD);
    },
    confirm: [['#oracleConfirm_password', '********'], ['#oracleConfirm_listener', 'lsnr-LISTENER_TEST']],
  },
  {
    kit: 'Oracle Pluggable Database', server: 'node1', tag: 'pdb-TEST',
    required: async (page) => {
      await choose(page, '#pdb_sid', 'TEST');
      await chooseSeveral(page, '#pdb_pdb', ['TEST_PDB1', 'TEST_PDB2']);
    },
    options: async () => {},
    confirm: [['#pdbConfirm_pdb', 'TEST_PDB1, TEST_PDB2']],
  },
  {
    kit: 'SAP ASE Database', server: 'node2', tag: 'sybase-ASE1-2',
    required: async (page) => {
      await waitForValue(page, '#sybase_install_dir', '/opt/sap');
      await waitForValue(page, '#sybase_data_dir', '/opt/sap/data');
      await expectText(page, '#sybase_instance', 'ASE1');
      await page.locator('#sybase_db_user').fill('qvmon');
      await page.locator('#sybase_db_user_password').fill(ASE_PASSWORD);
    },
    options: async (page) => choose(page, '#sybase_backup_server', 'ASE1_BS'),
    confirm: [['#sybaseConfirm_backup_server', 'ASE1_BS'], ['#sybaseConfirm_db_user_password', '********']],
  },
];

/** Extends the hierarchy of a resource to another server, accepting every default. */
async function extend(page, server, tag, target) {
  await (await reveal(page, cell(server, tag))).click({ button: 'right' });
  await page.locator('#ExtendMenuItem').click();
  await extendTo(page, target, `.extendResourceSection[data-tag="${tag}"]`);
  await finishExtend(page);
}

const nodeText = (node, route) => nodeGet(env.cluster, node, route);

function assertNoSecret(text, where) {
  for (const secret of SECRETS) assert.ok(!text.includes(secret), `${where} holds a password`);
}

test('an administrator creates a listener over an IP resource, a database, a pluggable database and an SAP ASE database, then extends them; no password is seen again', async (t) => {
  const consoleLines = [];
  await story(t, env.browser, {}, async (page) => {
    page.on('console', (message) => consoleLines.push(message.text()));
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    for (const kit of KITS) {
      await openCreateWizard(page);
      await chooseServerAndKit(page, { server: kit.server, kit: kit.kit });
      await kit.required(page);
      await next(page, 'createNextButton', '#CreateResource_3_DialogOPTIONSContent');
      await kit.options(page);
      const tagField = `#${kit.confirm[0][0].slice(1).split('Confirm_')[0]}_tag`;
      await waitForValue(page, tagField, kit.tag);
      await next(page, 'createNextButton', '#CreateResource_4_DialogCONFIRMContent');
      for (const [selector, value] of kit.confirm) await expectText(page, selector, value);
      await executeCreate(page);
      await closeCreate(page);
      await reveal(page, cell(kit.server, kit.tag));
    }
    // The listener depends on the IP resource chosen: the IP row nests under it, and so on up.
    for (const [tag, depth] of [['pdb-TEST', 0], ['oracle-TEST', 1], ['lsnr-LISTENER_TEST', 2], ['ip-10.1.2.55', 3]]) {
      await reveal(page, row(tag, depth));
    }

    await extend(page, 'node1', 'pdb-TEST', 'node2');
    for (const tag of ['pdb-TEST', 'oracle-TEST', 'lsnr-LISTENER_TEST']) await reveal(page, cell('node2', tag));
    await extend(page, 'node2', 'sybase-ASE1-2', 'node3');
    await reveal(page, cell('node3', 'sybase-ASE1-2'));

    // A new password for the database user: the result shows that it changed, never its value.
    await (await reveal(page, cell('node1', 'oracle-TEST'))).click({ button: 'right' });
    await page.locator('#ResourceEditPropertiesMenuItem').click();
    await page.locator('#EditProperties_2_DialogEDITContent').waitFor();
    await waitForValue(page, '#oracleEdit_db_user', 'qvmon');
    await page.locator('#oracleEdit_db_user_password').fill(EDIT_PASSWORD);
    await page.locator('#EditProperties_ExecuteButton').click();
    await page.locator('#editPropertiesResultSuccess').waitFor({ timeout: 30000 });
    await expectText(page, '.propertyValueRow[data-property="db_user_password"] .propertyValue', '********');
    assertNoSecret(await page.locator('#EditProperties_3_DialogRESULTContent').innerText(), 'the edit result');
    await page.locator('#EditProperties_CloseButton').click();
  });

  const listener = JSON.parse(await nodeText('node1', '/resource/lsnr-LISTENER_TEST?kit_properties=all'));
  assert.deepEqual(listener.dependencies.children, ['ip-10.1.2.55']);
  assert.equal(listener.kit_properties.protection_level, 'Intermediate');
  const pdb = JSON.parse(await nodeText('node2', '/resource/pdb-TEST?kit_properties=all'));
  assert.deepEqual(pdb.dependencies.children, ['oracle-TEST'], 'extended with its database');
  const ase = JSON.parse(await nodeText('node3', '/resource/sybase-ASE1-2?kit_properties=all'));
  assert.equal(ase.kit_properties.backup_server, 'ASE1_BS');

  // Neither the console server's log, the simulator's output, the node's request log, the
  // resources' answers nor the browser's console repeats a password.
  assertNoSecret(env.cluster.logs(), 'the logs of qvwmc and qvsim');
  assertNoSecret(JSON.stringify(await requestLog(env.cluster)), 'the request log');
  for (const [node, tag] of [['node1', 'oracle-TEST'], ['node2', 'sybase-ASE1-2'], ['node3', 'sybase-ASE1-2']]) {
    assertNoSecret(await nodeText(node, `/resource/${tag}?kit_properties=all`), `${tag} on ${node}`);
  }
  assertNoSecret(consoleLines.join('\n'), 'the browser console');
});

test('the listener edit offers the listeners of its file and saves the chosen ones with their IP resources', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await (await reveal(page, cell('node1', 'lsnr-LISTENER_PROD'))).click({ button: 'right' });
    await page.locator('#ResourceEditPropertiesMenuItem').click();
    await page.locator('#EditProperties_2_DialogEDITContent').waitFor();
    await expectText(page, '#listenerEdit_listener', 'LISTENER_PROD');
    await page.locator('#listenerEdit_listener').click();
    assert.deepEqual(await page.getByRole('option').allInnerTexts(), ['LISTENER', 'LISTENER_PROD', 'LISTENER_TEST']);
    await page.getByRole('option', { name: 'LISTENER', exact: true }).click();
    await page.keyboard.press('Escape');
    await expectText(page, '#listenerEditIpResourcesWarning', 'LISTENER_PROD, LISTENER');
    await chooseSeveral(page, '#listenerEdit_ip_resource', ['ip-10.1.2.59']);
    await page.locator('#EditProperties_ExecuteButton').click();
    await page.locator('#editPropertiesResultSuccess').waitFor({ timeout: 30000 });
    await expectText(page, '.propertyValueRow[data-property="listener"] .propertyValue', '["LISTENER_PROD","LISTENER"]');
    await page.locator('#EditProperties_CloseButton').click();
  });
  const record = JSON.parse(await nodeText('node2', '/resource/lsnr-LISTENER_PROD?kit_properties=all'));
  assert.deepEqual(record.kit_properties.listener, ['LISTENER_PROD', 'LISTENER']);
  assert.deepEqual(record.kit_properties.ip_resource, ['ip-10.1.2.59']);
});

// The database and middleware kits: an administrator protects one hierarchy of each kit through
// the create wizard with the node's lists and defaults, extends it to a second server, and edits
// the IBM MQ channel from the node's property choices.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { expectText, signIn, story, useCluster } from './harness.mjs';
import {
  choose, chooseServerAndKit, executeCreate, extendTo, finishExtend, next, nodeGet, openCreateWizard, openExtendFromResult,
} from './wizard.mjs';

const env = useCluster();

const cell = (server, tag) => `.resourceCell[data-server="${server}"][data-tag="${tag}"]`;
const valueOf = (page, selector) => page.locator(selector).inputValue();
const filled = (page, selector) => page.waitForFunction((s) => (document.querySelector(s)?.value ?? '') !== '', selector, { timeout: 30000 });

/** A resource's record as the node answers it. */
const resourceOn = async (node, tag, query = '') => JSON.parse(await nodeGet(env.cluster, node, `/resource/${encodeURIComponent(tag)}${query}`));

// One hierarchy per kit: where it is made, what the user does on each step, the tag it gets,
// what the confirm step shows, and the server it is extended to.
const KITS = [
  {
    kit: 'PostgreSQL', server: 'node1', target: 'node3', tag: 'pgsql-5442',
    async required(page) {
      await filled(page, '#pgsql_exe_dir');
      assert.equal(await valueOf(page, '#pgsql_exe_dir'), '/usr/pgsql-16/bin');
      await page.locator('#pgsql_data_dir').fill('/var/lib/pgsql/15/data');
      await page.locator('#pgsql_data_dir').press('Tab');
      // The node's first port for that data directory, then the sockets for that port.
      await page.waitForFunction(() => document.querySelector('#pgsql_port')?.value === '5442', null, { timeout: 30000 });
      await page.waitForFunction(() => document.querySelector('#pgsql_socket')?.value === '/tmp/.s.PGSQL.5442', null, { timeout: 30000 });
      await page.locator('#pgsql_db_user').fill('postgres');
    },
    async options(page) {
      await page.waitForFunction(() => document.querySelector('#pgsql_client_exe')?.value === '/usr/pgsql-16/bin/psql', null, { timeout: 30000 });
      assert.equal(await valueOf(page, '#pgsql_log_file'), '/var/log/pgsql/postgresql-5442.log');
    },
    confirm: { pgsqlConfirm_port: '5442', pgsqlConfirm_admin_exe: '/usr/pgsql-16/bin/pg_ctl' },
  },
  {
    kit: 'MySQL', server: 'node2', target: 'node3', tag: 'mysql-2',
    async required(page) {
      await filled(page, '#mysql_exe_dir');
      // The my.cnf of /etc holds no instances (the node answers 400): no instance row.
      assert.equal(await page.locator('#mysql_instance').count(), 0);
      await page.locator('#mysql_cnf_dir').fill('/etc/mysql-multi');
      await page.locator('#mysql_cnf_dir').press('Enter');
      await page.locator('#mysql_instance').waitFor({ timeout: 30000 });
      await page.waitForFunction(() => document.querySelector('#mysql_exe_dir')?.value === '/opt/mysql/bin', null, { timeout: 30000 });
      await choose(page, '#mysql_instance', '2');
    },
    confirm: { mysqlConfirm_instance: '2', mysqlConfirm_cnf_dir: '/etc/mysql-multi' },
  },
  {
    kit: 'SAP MaxDB', server: 'node2', target: 'node3', tag: 'sapdb-SDB',
    async required(page) {
      await filled(page, '#sapdb_db_user');
      assert.equal(await valueOf(page, '#sapdb_program_dir'), '/sapdb/programs');
      assert.equal(await valueOf(page, '#sapdb_xuser_key'), 'DEFAULT');
      await choose(page, '#sapdb_instance', 'SDB');
    },
    // The node warns about the shared DEFAULT key and lets the wizard go on.
    warning: 'The XUSER key DEFAULT is shared',
    confirm: { sapdbConfirm_instance: 'SDB', sapdbConfirm_db_user: 'SUPERDBA' },
  },
  {
    kit: 'IBM Db2 Database', server: 'node1', target: 'node3', tag: 'db2-db2inst2',
    async required(page) {
      await expectText(page, '#db2_instance', 'db2inst1', 30000);
      await choose(page, '#db2_instance', 'db2inst2');
    },
    warning: 'whose support has ended',
    // The instance's facts come from the node's validation.
    confirm: { db2Confirm_Db2_Version: '11.1.4.7', db2Confirm_Db2_Instance_Home_Directory: '/home/db2inst2' },
  },
  {
    kit: 'IBM WebSphere MQ', server: 'node3', target: 'node1', tag: 'mq-QMTEST', child: 'ip-10.1.2.54',
    async required(page) {
      await expectText(page, '#mq_queue_manager', 'QM1', 30000);
      await choose(page, '#mq_queue_manager', 'QMTEST');
    },
    async options(page) {
      await expectText(page, '#mq_channel', 'TEST.SVRCONN', 30000);
      await page.locator('#mq_protect_listener').getByRole('button', { name: 'No' }).click();
      await choose(page, '#mq_ip_resource', 'ip-10.1.2.54');
    },
    warning: 'will not be restarted',
    confirm: { mqConfirm_ip_resource: 'ip-10.1.2.54', mqConfirm_protect_listener: 'No' },
  },
  {
    kit: 'JP1/AJS', server: 'node3', target: 'node2', tag: 'jp1ajs-agent-jp1host1', child: 'jp1base-jp1host1',
    async required(page) {
      await page.locator('#jp1ajs_component').waitFor({ timeout: 30000 });
      assert.equal(await page.locator('#createNextButton').isDisabled(), true, 'no component is chosen at first');
      await choose(page, '#jp1ajs_component', 'JP1/AJS3 - Agent');
      await choose(page, '#jp1ajs_jp1_base_resource', 'jp1base-jp1host1');
      await page.waitForFunction(() => document.querySelector('#jp1ajs_logical_host')?.value === 'jp1host1', null, { timeout: 30000 });
    },
    confirm: { jp1ajsConfirm_component: 'JP1/AJS3 - Agent', jp1ajsConfirm_logical_host: 'jp1host1' },
  },
];

/** Scrolls the windowed grid from the top until an element of the selector is drawn. */
async function scrolledTo(page, selector) {
  const grid = page.locator('#resourceTree');
  const deadline = Date.now() + 30000;
  await grid.evaluate((element) => { element.scrollTop = 0; });
  for (;;) {
    await page.waitForTimeout(200);
    if (await page.locator(selector).count() > 0) return;
    const atEnd = await grid.evaluate((element) => {
      const end = element.scrollTop + element.clientHeight >= element.scrollHeight - 1;
      element.scrollTop = end ? 0 : element.scrollTop + element.clientHeight / 2;
      return end;
    });
    assert.ok(!(atEnd && Date.now() > deadline), `${selector} is drawn in the grid`);
  }
}

async function createThroughWizard(page, entry) {
  await openCreateWizard(page, entry.server);
  await chooseServerAndKit(page, { kit: entry.kit });

  await entry.required(page);
  await next(page, 'createNextButton', '[id$="OptionsStep"]');
  await page.waitForFunction((tag) => document.querySelector('[id$="_tag"]')?.value === tag, entry.tag, { timeout: 30000 });
  if (entry.options) await entry.options(page);
  await next(page, 'createNextButton', '[id$="ConfirmStep"]');

  if (entry.warning) assert.match(await page.locator('#CreateResourceDialog').innerText(), new RegExp(entry.warning));
  for (const [id, value] of Object.entries(entry.confirm)) await expectText(page, `#${id}`, value);
  await executeCreate(page);
}

/** Extends the hierarchy just made to the entry's target, accepting every default. */
async function extendFromResult(page, entry) {
  await openExtendFromResult(page);
  await extendTo(page, entry.target, `.shapeExtendForm[data-tag="${entry.tag}"]`);
  await finishExtend(page);
}

test('an administrator protects one hierarchy of every database and middleware kit and extends each', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    for (const entry of KITS) {
      await createThroughWizard(page, entry);
      await extendFromResult(page, entry);
      const status = await resourceOn(entry.target, entry.tag);
      assert.equal(status.tag, entry.tag, `${entry.kit} extended to ${entry.target}`);
      await scrolledTo(page, cell(entry.target, entry.tag));
      // A dependency the kit made on an existing resource is in the grid under the new one.
      if (entry.child) {
        const record = await resourceOn(entry.server, entry.tag);
        assert.ok(record.dependencies.children.includes(entry.child), JSON.stringify(record.dependencies));
        await scrolledTo(page, `.treeRow[data-tag="${entry.tag}"][data-depth="0"] + .treeRow[data-tag="${entry.child}"][data-depth="1"]`);
      }
    }
  });
});

test('the MQ channel is edited from the node\'s property choices', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await page.locator(cell('node1', 'mq-QM1')).click({ button: 'right', timeout: 30000 });
    await page.locator('#ResourceEditPropertiesMenuItem').click();
    await page.locator('#EditProperties_2_DialogEDITContent').waitFor({ timeout: 30000 });
    await expectText(page, '#mq_channel', 'SYSTEM.DEF.SVRCONN', 30000);
    assert.equal(await page.locator('#EditProperties_ExecuteButton').isDisabled(), true, 'nothing changed yet');
    await choose(page, '#mq_channel', 'APP.SVRCONN');
    await page.locator('#mq_log_level').getByRole('button', { name: 'DEBUG' }).click();
    await next(page, 'EditProperties_ExecuteButton', '#mqEditResultSuccess');
    await expectText(page, '.propertyValueRow[data-property="channel"]', 'APP.SVRCONN');
    await expectText(page, '.propertyValueRow[data-property="log_level"]', 'DEBUG');
    await page.locator('#EditProperties_CloseButton').click();

    const record = await resourceOn('node2', 'mq-QM1', '?kit_properties=all');
    assert.equal(record.kit_properties.channel, 'APP.SVRCONN');
    assert.equal(record.kit_properties.log_level, '7');
  });
});

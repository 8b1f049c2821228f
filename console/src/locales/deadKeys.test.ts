// Every catalog key is one the code can show: named literally or built by a composer.
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { deadKeys, keyUsage } from '../test/keyUsage';
import { catalogs } from '.';

// Unused texts of the SAP kit, whose section is under rework: to be dropped there.
const AWAITING_REMOVAL = new Set(['SapImportant', 'SapCreateOptionMessage']);

describe('catalog keys', () => {
  const usage = keyUsage(join(__dirname, '..'));

  it('holds no key that no source file names and no composer builds', () => {
    const dead = deadKeys(Object.keys(catalogs.en), usage).filter((key) => !AWAITING_REMOVAL.has(key));
    expect(dead).toEqual([]);
  });
});

describe('key usage scanner', () => {
  const root = mkdtempSync(join(tmpdir(), 'keys-'));
  afterAll(() => rmSync(root, { recursive: true, force: true }));
  mkdirSync(join(root, 'kit'));
  writeFileSync(join(root, 'kit', 'Panel.tsx'), [
    'export const a = <Message id="Plain" />;',
    'export const b = msg(`Drbd${action}Confirm`);',
    "export const c = `${stem}${ok ? 'SuccessInfo' : 'FailedInfo'}`;",
    "export const d = 'Rollup' + status + 'Text';",
    'export const e = catalog.documentUrl;',
    'export const f = `/resource/${tag}/Wide`;',
    'export const g = `${x}${y}`;',
    'export const h = `${x}_${y}`;',
    'export const i = <Box id={`${x}Heading`} />;',
    'export const j = <Message id={`Status${x}`} elementId={`${x}Label`} />;',
  ].join('\n'));
  writeFileSync(join(root, 'kit', 'Panel.test.tsx'), "it('x', () => msg('OnlyInATest'));");

  it.each([
    ['a literal', 'Plain', true],
    ['a composed key', 'DrbdPauseReplicationConfirm', true],
    ['either side of a choice in a composer', 'InServiceFailedInfo', true],
    ['a concatenation', 'RollupNormalText', true],
    ['a member read from the catalog', 'documentUrl', true],
    ['a key only a test names', 'OnlyInATest', false],
    ['a key a path template would match', 'Wide', false],
    ['a key that only composers without fixed text could build', 'Anything_Else', false],
    ['a key shaped like a composed element id', 'KitHeading', false],
    ['a key composed as the id of a message', 'StatusNormal', true],
    ['a key shaped like the element id of a message', 'NameLabel', false],
  ])('%s: %s is used: %s', (_case, key, used) => {
    expect(deadKeys([key], keyUsage(root))).toEqual(used ? [] : [key]);
  });
});

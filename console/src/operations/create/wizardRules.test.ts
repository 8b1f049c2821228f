import { createdTagOf, kitOptionId, kitStillOffered, offeredKits } from './wizardRules';

describe('kit drop-down', () => {
  const types = [
    { application: 'gen', resource: 'app', kit_name: 'Generic Application' },
    { application: 'gen', resource: 'samba' },
    { application: 'comm', resource: 'ip', kit_name: 'IP Address' },
    { application: 'gen', resource: 'raw', kit_name: '' },
    { application: 'database', resource: 'pgsql', kit_name: 'PostgreSQL' },
    { application: 'x', resource: 'lower', kit_name: 'apache' },
  ];

  it('offers only named kits, by name in character order', () => {
    expect(offeredKits(types).map((kit) => kit.kit_name)).toEqual(['Generic Application', 'IP Address', 'PostgreSQL', 'apache']);
    expect(offeredKits(undefined)).toEqual([]);
    expect(offeredKits([null, 'junk', { kit_name: 7 }])).toEqual([]);
  });

  it('gives each entry an id without white space', () => {
    expect(kitOptionId('Quick Service  Protection')).toBe('CreateResourceSelectRecoveryKit_QuickServiceProtection');
  });

  it.each([
    ['a list that names it', types, true],
    ['a list that lacks it', [{ application: 'comm', resource: 'ip', kit_name: 'IP Address' }], false],
    ['an empty list', [], true],
    ['no list', undefined, true],
  ])('keeps the chosen kit on %s: %s', (_name, list, kept) => {
    expect(kitStillOffered({ application: 'gen', resource: 'app', kit_name: 'Generic Application' }, list)).toBe(kept);
  });
});

describe('created tag', () => {
  const END = '##END#QV#STREAM##';
  it.each([
    ['the root, last of three', `creating\ndone\n${END}\nQvapi-Status-Code: 0\nQvapi-Resource-Created: ip-1, fs-1, app-1\n`, 'app-1'],
    ['a single tag with blanks around', `x\n${END}\nQvapi-Resource-Created:   app-9  \n`, 'app-9'],
    ['no end marker', 'Qvapi-Resource-Created: app-1\n', ''],
    ['no trailer line', `x\n${END}\nQvapi-Status-Code: 0\n`, ''],
    ['a trailer before the end marker only', `Qvapi-Resource-Created: early\n${END}\nQvapi-Status-Code: 0\n`, ''],
    ['nothing', '', ''],
  ])('%s', (_name, output, tag) => {
    expect(createdTagOf(output)).toBe(tag);
  });
});

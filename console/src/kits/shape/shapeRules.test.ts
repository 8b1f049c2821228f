import { dependentsOf, duplicateGroups, fieldParameters, fieldsComplete, preselect, refusalOf } from './shapeRules';
import { fieldEnabled } from './shapeRules';
import type { ShapeField } from './types';

const f = (name: string, more: Partial<ShapeField> = {}): ShapeField => ({ name, kind: 'text', label: name, ...more });

describe('kit shape rules', () => {
  const fields = [
    f('dir'),
    f('port', { rule: (value) => (/^\d+$/.test(value) ? undefined : { id: 'InvalidPort' }) }),
    f('note', { optional: true }),
    f('user', { shownWhen: (form) => form.dir === '/opt' }),
    f('component_type', { sendAs: 'component' }),
  ];

  it.each([
    ['every required field set', { dir: '/usr', port: '5432', component_type: 'x' }, true],
    ['a required field empty', { dir: '', port: '5432', component_type: 'x' }, false],
    ['a rule broken', { dir: '/usr', port: 'abc', component_type: 'x' }, false],
    ['a shown dependent field empty', { dir: '/opt', port: '1', component_type: 'x' }, false],
    ['a hidden field ignored', { dir: '/usr', port: '1', component_type: 'x', user: '' }, true],
  ])('completeness: %s', (_case, form, complete) => {
    expect(fieldsComplete(fields, form)).toBe(complete);
  });

  it('sends shown fields, leaves empty optional ones out and uses request names only when sending', () => {
    const form = { dir: '/usr', port: '1', note: '', user: 'u', component_type: 'Base' };
    expect(fieldParameters(fields, form)).toEqual({ dir: '/usr', port: '1', component_type: 'Base' });
    expect(fieldParameters(fields, form, true)).toEqual({ dir: '/usr', port: '1', component: 'Base' });
    expect(fieldParameters([f('ips', { kind: 'multi' })], { ips: ['a', 'b'] })).toEqual({ ips: ['a', 'b'] });
  });

  it.each([
    ['keeps a value still offered', f('l', { kind: 'list' }), 'b', ['a', 'b'], 'b'],
    ['takes the first when the value is gone', f('l', { kind: 'list' }), 'z', ['a', 'b'], 'a'],
    ['empties on an empty list', f('l', { kind: 'list' }), 'z', [], ''],
    ['keeps the offered part of a multi value', f('m', { kind: 'multi' }), ['z', 'b'], ['a', 'b'], ['b']],
    ['starts a multi value with the first choice', f('m', { kind: 'multi' }), [], ['a', 'b'], ['a']],
    ['takes the last when told so', f('l', { kind: 'list', preselect: 'last' }), 'z', ['a', 'b'], 'b'],
    ['keeps an offered value before taking the last', f('l', { kind: 'list', preselect: 'last' }), 'a', ['a', 'b'], 'a'],
    ['starts a multi value empty when told so', f('m', { kind: 'multi', preselect: 'none' }), [], ['a', 'b'], []],
    ['leaves a list empty when told so', f('l', { kind: 'list', preselect: 'none' }), 'z', ['a', 'b'], ''],
  ])('preselect %s', (_case, field, current, choices, expected) => {
    expect(preselect(field, current, choices)).toEqual(expected);
  });

  it('neither requires nor sends a field waiting for another, and never sends a none choice that counts as empty', () => {
    const fields2 = [
      f('user', { optional: true }),
      f('password', { kind: 'password', enabledWhen: (form) => form.user !== '' }),
      f('backup', { kind: 'list', none: '#none#', noneIsEmpty: true }),
    ];
    expect(fieldEnabled(fields2[1], { user: '' })).toBe(false);
    expect(fieldsComplete(fields2, { user: '', password: '', backup: '#none#' })).toBe(true);
    expect(fieldsComplete(fields2, { user: 'u', password: '', backup: '#none#' })).toBe(false);
    expect(fieldParameters(fields2, { user: '', password: 'stale', backup: '#none#' })).toEqual({});
    expect(fieldParameters(fields2, { user: 'u', password: 'pw', backup: 'b1' })).toEqual({ user: 'u', password: 'pw', backup: 'b1' });
  });

  it('finds dependents through chains, in field order, never the changed field itself', () => {
    const chain = [f('a'), f('c', { query: ['b'] }), f('b', { query: ['a'] }), f('d')];
    expect(dependentsOf(chain, 'a').map((x) => x.name)).toEqual(['c', 'b']);
    expect(dependentsOf(chain, 'd')).toEqual([]);
  });

  it('holds a refusal only while the shown value is the refused one; a secret until the next validation', () => {
    const parameters = {
      ipaddr: { is_valid: 'invalid', message: 'invalid IP address', value: '10.0.0.300' },
      db_user_password: { is_valid: 'invalid', message: 'wrong password' },
      port: { is_valid: 'valid', message: '', value: '1' },
    };
    expect(refusalOf('ipaddr', { ipaddr: '10.0.0.300' }, parameters)).toBe('invalid IP address');
    expect(refusalOf('ipaddr', { ipaddr: '10.0.0.30' }, parameters)).toBeUndefined();
    expect(refusalOf('db_user_password', { db_user_password: 'x' }, parameters)).toBe('wrong password');
    expect(refusalOf('port', { port: '1' }, parameters)).toBeUndefined();
    expect(refusalOf('port', { port: '1' }, undefined)).toBeUndefined();
  });

  it('groups equal non-empty values across entries', () => {
    const entries = { a: { mountpoint: '/m' }, b: { mountpoint: '/m' }, c: { mountpoint: '/n' }, d: { mountpoint: '' }, e: { mountpoint: '' } };
    expect(duplicateGroups('mountpoint', entries)).toEqual([{ a: 'mountpoint', b: 'mountpoint' }]);
  });
});

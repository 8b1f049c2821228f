import { scriptUpdateNextEnabled } from './action/scriptUpdateRules';
import {
  createRequestFields, extendEntryErrors, extendRequestBody, initialGenAppCreateForm, optionsStepValid, optionsValidationParameters,
  pathFieldError, requiredStepValid, requiredValidationParameters,
} from './genAppRules';

const form = (fields: Record<string, string>) => ({ ...initialGenAppCreateForm(), ...fields });

describe('generic application rules', () => {
  it.each([
    ['/', undefined],
    ['/opt/app/start', undefined],
    ['/opt/app/', undefined],
    ['//opt//app', undefined],
    ['/opt/app!', undefined],
    ['', undefined],
    ['relative/path', 'InvalidPathFormat'],
    ['/opt/my app', 'InvalidPathFormat'],
    ['/opt/$app', 'InvalidPathFormat'],
  ])('script path "%s" shows %s', (path, error) => {
    expect(pathFieldError(path)?.id).toBe(error);
  });

  it.each([
    ['both required scripts, no optional ones', { restore: '/r', remove: '/m' }, true],
    ['all four scripts', { restore: '/r', remove: '/m', quickCheck: '/q', recover: '/c' }, true],
    ['an empty remove script', { restore: '/r', remove: '' }, false],
    ['an optional script breaking the rule', { restore: '/r', remove: '/m', quickCheck: 'q' }, false],
  ])('required step with %s is complete: %s', (_case, fields, valid) => {
    expect(requiredStepValid(form(fields))).toBe(valid);
  });

  it.each([
    ['letters, an equals sign and a space', 'key=value and more', true],
    ['a semicolon', 'a;b', false],
    ['1,025 valid characters', 'a'.repeat(1025), false],
    ['no tag', '', false],
  ])('option step with application info of %s is complete: %s', (_case, info, valid) => {
    expect(optionsStepValid(form({ tag: info === '' ? '' : 'app1', app_info: info }))).toBe(valid);
  });

  it('leaves empty optional values out of validation and sends every field on create', () => {
    const filled = form({ restore: '/r', remove: '/m', tag: 'app1' });
    expect(requiredValidationParameters('n1', filled)).toEqual({ server: 'n1', restore: '/r', remove: '/m' });
    expect(optionsValidationParameters('n1', filled)).toEqual({
      server: 'n1', restore: '/r', remove: '/m', restore_after_create: 'No', switchback: 'INTELLIGENT', tag: 'app1',
    });
    expect(createRequestFields(filled)).toEqual({
      restore: '/r', remove: '/m', quickCheck: '', recover: '', app_info: '', restore_after_create: 'No', switchback: 'INTELLIGENT', tag: 'app1',
    });
  });

  it('requires a target tag on extend and sends the application info only when given', () => {
    expect(extendEntryErrors({ targetTag: ' ', app_info: 'a;b' })).toEqual({
      targetTag: [{ id: 'ValueIsRequired' }], app_info: [{ id: 'InvalidCharacter' }],
    });
    const entry = { arkId: { arkApp: 'gen', arkType: 'app' }, templateTag: 'app', errors: {}, targetTag: 'app-2', app_info: '' };
    expect(extendRequestBody('app', entry)).toEqual({ template_tag: 'app', tag: 'app-2' });
    expect(extendRequestBody('app', { ...entry, targetTag: '', app_info: 'x=1' })).toEqual({ template_tag: 'app', app_info: 'x=1' });
  });

  it.each([
    ['quickCheck', '', true],
    ['recover', '', true],
    ['restore', '', false],
    ['restore', '/new/start', true],
    ['remove', 'relative', false],
  ])('script update of %s with path "%s" may go on: %s', (type, path, enabled) => {
    expect(scriptUpdateNextEnabled(type as 'restore', path, 'Yes')).toBe(enabled);
  });
});

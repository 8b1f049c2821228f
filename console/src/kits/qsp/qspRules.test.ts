import { qspEditRequests, qspEditValid, qspStartValues, switchMonitoring, timeoutInput, timeoutOnBlur } from './qspRules';

const opened = qspStartValues('AUTOMATIC', {
  service: 'sshd', quickCheck: 'Enable', restore_timeout: 60, remove_timeout: 60, quickCheck_timeout: 30, recover_timeout: 0,
});

describe('quick service protection edit', () => {
  it('starts from the defaults, then the resource values', () => {
    expect(opened).toEqual({
      switchback: 'AUTOMATIC', quickCheck: 'Enable', restore_timeout: '60', remove_timeout: '60', quickCheck_timeout: '30', recover_timeout: '0',
    });
    expect(qspStartValues(undefined, { quickCheck: 'Disable' })).toEqual({
      switchback: 'INTELLIGENT', quickCheck: 'Disable', restore_timeout: '0', remove_timeout: '0', quickCheck_timeout: '0', recover_timeout: '0',
    });
  });

  it.each([
    ['120', '120'],
    ['000', '0'],
    ['007', '7'],
    ['1a2-3', '123'],
    ['123456789012', '1234567890'],
    ['', ''],
  ])('time-out typed %j keeps %j', (typed, kept) => {
    expect(timeoutInput(typed)).toBe(kept);
  });

  it('turns an empty time-out into 0 on leaving it', () => {
    expect(timeoutOnBlur('')).toBe('0');
    expect(timeoutOnBlur('15')).toBe('15');
  });

  it('restores the monitoring time-outs when monitoring is switched off and on again', () => {
    const edited = { ...opened, quickCheck_timeout: '99', recover_timeout: '' };
    const off = switchMonitoring(edited, opened, 'Disable');
    expect(off).toMatchObject({ quickCheck: 'Disable', quickCheck_timeout: '30', recover_timeout: '0' });
    const on = switchMonitoring({ ...off, recover_timeout: '' }, { ...opened, recover_timeout: '' }, 'Enable');
    expect(on).toMatchObject({ quickCheck: 'Enable', quickCheck_timeout: '30', recover_timeout: '0' });
  });

  it.each([
    ['nothing changed', opened, false],
    ['a time-out changed', { ...opened, restore_timeout: '90' }, true],
    ['a monitoring time-out emptied', { ...opened, quickCheck_timeout: '', restore_timeout: '90' }, false],
    ['disabled with the monitoring time-outs empty', { ...opened, quickCheck: 'Disable', quickCheck_timeout: '', recover_timeout: '' }, true],
    ['disabled with the restore time-out empty', { ...opened, quickCheck: 'Disable', restore_timeout: '' }, false],
  ])('%s: valid %s', (_what, input, valid) => {
    expect(qspEditValid(input, opened)).toBe(valid);
  });

  it('sends one request per changed input', () => {
    expect(qspEditRequests('node2', 'qsp-sshd', { ...opened, quickCheck: 'Disable', remove_timeout: '5' }, opened)).toEqual([
      { server: 'node2', tag: 'qsp-sshd', property_name: 'quickCheck', requestBody: { quickCheck: 'Disable' } },
      { server: 'node2', tag: 'qsp-sshd', property_name: 'remove_timeout', requestBody: { remove_timeout: '5' } },
    ]);
  });
});

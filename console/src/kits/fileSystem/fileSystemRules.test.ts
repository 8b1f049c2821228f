import { fileSystemEditRequests, fileSystemEditValid, mountOptionsEditable, printableAscii, usageOf, usageText } from './fileSystemRules';

describe('file system usage', () => {
  it.each([
    ['87.5', 87.5, '87.50%'],
    ['87.5%', 87.5, '87.50%'],
    [' 90% ', 90, '90%'],
    [90, 90, '90%'],
    ['25.00%', 25, '25%'],
  ])('%j reads as %d and shows %s', (usage, value, shown) => {
    expect(usageOf(usage)).toBe(value);
    expect(usageText(usageOf(usage)!)).toBe(shown);
  });

  it.each([undefined, '', '%', 'n/a', '12%%', null, Number.NaN])('%j is no usage', (usage) => {
    expect(usageOf(usage)).toBeUndefined();
  });
});

describe('file system edit', () => {
  const original = { switchback: 'INTELLIGENT', mount_options: 'rw,relatime' };

  it('keeps only printable ASCII while typing', () => {
    expect(printableAscii('rw,\tnoatime\n,ü~')).toBe('rw,noatime,~');
  });

  it.each([['OSU', true], ['OSF', true], ['ISP', false], ['ISU', false], [undefined, false]])('state %s editable: %s', (state, editable) => {
    expect(mountOptionsEditable(state)).toBe(editable);
  });

  it.each([
    ['nothing changed', original, false],
    ['the switchback changed', { ...original, switchback: 'AUTOMATIC' }, true],
    ['the options changed', { ...original, mount_options: 'ro' }, true],
    ['the options emptied', { ...original, mount_options: '' }, false],
  ])('%s: valid %s', (_what, input, valid) => {
    expect(fileSystemEditValid(input, original)).toBe(valid);
  });

  it('sends the switchback always and the options only when changed', () => {
    expect(fileSystemEditRequests('node1', 'fs', { ...original, switchback: 'AUTOMATIC' }, original).map((u) => u.property_name))
      .toEqual(['switchback']);
    expect(fileSystemEditRequests('node1', 'fs', { ...original, mount_options: 'ro' }, original)).toEqual([
      { server: 'node1', tag: 'fs', property_name: 'switchback', requestBody: { switchback: 'INTELLIGENT' } },
      { server: 'node1', tag: 'fs', property_name: 'mount_options', requestBody: { mount_options: 'ro' } },
    ]);
  });
});

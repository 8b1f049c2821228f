import {
  applicationInfoError, duplicateValues, isApplicationInfo, isIPv4, isIPv6, isInRange, isPort, isRequired, isSafeText, isScriptPath,
  rangeError, scriptPathError,
} from './fieldRules';

describe('field rules', () => {
  it.each([
    [isScriptPath, ['/', '/opt/app/start', '/a-b_c.d/e!', '/opt/dir/'], ['', 'relative/path', '/with space', '/semi;colon']],
    [isApplicationInfo, ['', 'a b=c/d-e_f.g', 'X1'], ['a;b', 'quote"', 'tab\tx']],
    [isSafeText, ['', 'plain text 1-2', 'tab\there', 'a=b,c.d/e:f@g#h%i'], ['a;b', 'a|b', 'a&b', 'a`b', '(x)', '$HOME', '<a>', 'a*', 'a?', '{a}', '[a]', 'a!', "it's", '"x"', 'a\\b', 'é']],
    [isPort, ['1', '65535', '8080'], ['0', '080', '65536', '', '-1', '1.5']],
    [isIPv4, ['0.0.0.0', '10.1.2.50', '255.255.255.255'], ['256.1.1.1', '01.2.3.4', '1.2.3', '1.2.3.4.5', '']],
    [isIPv6, ['::', '::1', 'fe80::1%eth0', '2001:db8:0:0:0:0:2:1', '2001:db8::2:1', '::ffff:192.0.2.128', '1:2:3:4:5:6:7:8'],
      ['1:2:3:4:5:6:7:8:9', '2001:db8:::1', '1::2::3', '12345::', 'fe80::1%', 'fe80::1%eth 0', '10.1.2.3', ':::', '1:2:3:4:5:6:7::8:9']],
  ] as [(value: string) => boolean, string[], string[]][])('%o', (rule, valid, invalid) => {
    for (const value of valid) expect([value, rule(value)]).toEqual([value, true]);
    for (const value of invalid) expect([value, rule(value)]).toEqual([value, false]);
  });

  it.each([
    ['', false], ['11', false], ['10', true], ['1', true], ['0', false], ['5 apples', true], ['abc', true],
  ])('range 1..10 for "%s" is %s', (value, expected) => {
    expect(isInRange(value, 1, 10)).toBe(expected);
  });

  it('treats empty text, nothing and empty lists as missing', () => {
    expect([isRequired(''), isRequired(undefined), isRequired([]), isRequired('x'), isRequired(0)]).toEqual([false, false, false, true, true]);
  });

  it('pairs rules with their message keys; length wins over characters', () => {
    expect(applicationInfoError('x'.repeat(1025))).toEqual({ id: 'InvalidLength' });
    expect(applicationInfoError(';'.repeat(1025))).toEqual({ id: 'InvalidLength' });
    expect(applicationInfoError('a;b')).toEqual({ id: 'InvalidCharacter' });
    expect(applicationInfoError('x'.repeat(1024))).toBeUndefined();
    expect(scriptPathError('')).toEqual({ id: 'ValueIsRequired' });
    expect(scriptPathError('relative')).toEqual({ id: 'InvalidPathFormat' });
    expect(rangeError('11', 1, 10)).toEqual({ id: 'InvalidValue', values: { min: 1, max: 10 } });
  });

  it('finds duplicate target tags, ignoring empty ones', () => {
    expect([...duplicateValues(['a', 'b', 'a', '', ''])]).toEqual(['a']);
  });
});

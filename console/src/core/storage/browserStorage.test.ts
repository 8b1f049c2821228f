import { DAY_MS, readItem, removeItem, writeExpiringItem, writeItem } from './browserStorage';

beforeEach(() => localStorage.clear());

describe('browser storage items', () => {
  const now = 1_700_000_000_000;
  it.each([
    ['a live record yields its value', JSON.stringify({ expire: now + 1, value: 'tok' }), 'tok', true],
    ['a record expiring now is removed', JSON.stringify({ expire: now, value: 'tok' }), null, false],
    ['an expired record is removed', JSON.stringify({ expire: now - DAY_MS, value: 'tok' }), null, false],
    ['a plain text is returned unchanged', 'true', 'true', true],
    ['JSON that is not a record is returned unchanged', '["a","b"]', '["a","b"]', true],
    ['an object without expire is returned unchanged', '{"value":"x"}', '{"value":"x"}', true],
    ['a broken brace text is returned unchanged', '{not json', '{not json', true],
  ])('%s', (_name, stored, expected, kept) => {
    localStorage.setItem('k', stored);
    expect(readItem('k', now)).toBe(expected);
    expect(localStorage.getItem('k') !== null).toBe(kept);
  });

  it('keeps a sign-in for 24 hours', () => {
    writeExpiringItem('node1', 'token', DAY_MS, now);
    expect(readItem('node1', now + DAY_MS - 1)).toBe('token');
    expect(readItem('node1', now + DAY_MS)).toBeNull();
    expect(localStorage.getItem('node1')).toBeNull();
  });

  it('writes and removes plain items', () => {
    writeItem('autoRefresh', 'true');
    expect(readItem('autoRefresh')).toBe('true');
    removeItem('autoRefresh');
    expect(readItem('autoRefresh')).toBeNull();
  });
});

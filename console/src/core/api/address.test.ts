import { baseAddress, joinPath } from './address';

describe('base address', () => {
  it.each([
    [{ protocol: 'http:', hostname: 'console', port: '5110' }, 'node2', 'http://console:5110/qvapi/node2/'],
    [{ protocol: 'https:', hostname: 'console', port: '' }, 'node2', 'https://console:/qvapi/node2/'],
    [{ hostname: 'console', port: '8443' }, 'node2', 'https://console:8443/qvapi/node2/'],
    [{ protocol: 'http:', hostname: 'console', port: '5110' }, undefined, 'http://console:5110/qvapi/console/'],
    [{ protocol: 'http:', hostname: 'console', port: '5110' }, 'a b/c', 'http://console:5110/qvapi/a b/c/'],
  ])('page %j and node %s give %s', (page, node, expected) => {
    expect(baseAddress(node, page)).toBe(expected);
  });

  it.each([
    ['qdb/status', 'http://h:1/qvapi/n/qdb/status'],
    ['/qdb/status', 'http://h:1/qvapi/n/qdb/status'],
    ['//qdb/status', 'http://h:1/qvapi/n/qdb/status'],
  ])('joins %s with one slash', (path, expected) => {
    expect(joinPath('http://h:1/qvapi/n/', path)).toBe(expected);
  });
});

import { failoverDifference, operatingSystemText, policyRequests, shutdownStrategyText, type Policies } from './policies';

const loaded: Policies = {
  shutdown_strategy: 'switchover',
  failover: {
    node1: { confirm_failover: false, block_failover: false },
    node2: { confirm_failover: false, block_failover: true },
    node3: { confirm_failover: null, block_failover: false },
  },
};
const edit = (change: (p: Policies) => void): Policies => {
  const copy = structuredClone(loaded);
  change(copy);
  return copy;
};

describe('policyRequests', () => {
  it.each([
    ['nothing changed', loaded, []],
    ['one flag of one server', edit((p) => { p.failover!.node2.block_failover = false; }),
      [{ policy: 'failover', body: { node2: { block_failover: false } } }]],
    ['a flag set back to its loaded value', edit((p) => { p.failover!.node2.block_failover = true; }), []],
    ['shutdown strategy only', edit((p) => { p.shutdown_strategy = 'do_not_switchover'; }),
      [{ policy: 'shutdown_strategy', body: { shutdown_strategy: 'do_not_switchover' } }]],
    ['both, failover first', edit((p) => {
      p.shutdown_strategy = 'do_not_switchover';
      p.failover!.node3.confirm_failover = true;
      p.failover!.node1.block_failover = true;
    }), [
      { policy: 'failover', body: { node1: { block_failover: true }, node3: { confirm_failover: true } } },
      { policy: 'shutdown_strategy', body: { shutdown_strategy: 'do_not_switchover' } },
    ]],
  ])('%s', (_, edited, expected) => {
    expect(policyRequests(loaded, edited)).toEqual(expected);
  });

  it('leaves out servers that are only in the edited map', () => {
    expect(failoverDifference({ a: { block_failover: true } }, { a: { block_failover: true }, b: { block_failover: true } })).toEqual({});
  });
});

describe('display texts', () => {
  it.each([['switchover', 'Switchover Resources'], ['do_not_switchover', 'Do not Switchover Resources'],
    ['other', 'Do not Switchover Resources'], [undefined, 'Unknown']])('strategy %s', (value, text) => {
    expect(shutdownStrategyText(value)).toBe(text);
  });

  it.each([['Debian', '12', 'Debian 12'], ['Debian', undefined, 'Debian'], [undefined, undefined, 'Unknown']])(
    'OS %s %s', (name, version, text) => expect(operatingSystemText(name, version)).toBe(text),
  );
});

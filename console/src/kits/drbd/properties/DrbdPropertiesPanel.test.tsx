import { renderWithApp } from '../../../test/renderWithApp';
import { DrbdPropertiesPanel } from './DrbdPropertiesPanel';

const ark_id = { arkApp: 'scsi', arkType: 'drbd' };
const connection = (target: string, severity: string, percent: number, extra: Record<string, unknown> = {}) => ({
  severity, status: `status ${target}`, source: 'node1', target, volume: '0', percent_done: percent, out_of_sync: '0 KB',
  pending_requests: 0, speed: '', time_remaining: '', replication_mode: 'MemorySynchronous', ...extra,
});
const speeds = { resync_rate: { value: 100, unit: 'M' }, resync_speed_max: { value: 400, unit: 'M' }, resync_speed_min: { value: 250, unit: 'K' } };

const byId = (id: string) => document.getElementById(id);
const show = (kitProperties: Record<string, unknown>) => renderWithApp(<DrbdPropertiesPanel kitProperties={kitProperties} tag="d" />);

describe('DRBD configuration panel', () => {
  it('lists the connections by target, each on its severity with progress, figures and mode', () => {
    show({
      ark_id, drbd_device: '/dev/drbd0', resource_name: 'r0', ...speeds,
      replication_status: { connections: [connection('node3', 'yellow', 62.5, { speed: '112 MB/s' }), connection('node10', 'green', 100), connection('node2', 'red', 0)] },
    });
    const boxes = [...document.querySelectorAll<HTMLElement>('.drbdConnection')];
    // Collation order of the browser language, not code points: node2 before node3 before node10 would need numeric
    // collation; plain collation puts node10 first.
    expect(boxes.map((b) => b.dataset.target)).toEqual(['node10', 'node2', 'node3']);
    expect(byId('drbdConnection-node3-severity')?.dataset.severity).toBe('warning');
    expect(byId('drbdConnection-node2-severity')?.dataset.severity).toBe('error');
    expect(byId('drbdConnection-node3')?.querySelector('.drbdPercentText')?.textContent).toBe('62.50%');
    expect(byId('drbdConnection-node10')?.querySelector('.drbdPercentText')?.textContent).toBe('100%');
    expect(byId('drbdConnection-node3-speed')?.textContent).toBe('112 MB/s');
    expect(byId('drbdConnection-node2-timeRemaining')?.textContent).toBe('-');
    expect(byId('drbdConnection-node2-mode')?.textContent).toBe('Memory Synchronous');
    expect(byId('drbdProperty-drbd_device')?.textContent).toBe('/dev/drbd0');
    expect(byId('drbdProperty-resync_speed_min')?.textContent).toBe('250 KB/s');
  });

  it.each([
    ['no connections', { connections: [] }, 'drbdNoConnections', 'No server replicates this resource.'],
    ['a warning instead of connections', { _severity: 'red', _warning: 'The resource is down.' }, 'drbdReplicationWarning', 'The resource is down.'],
  ])('with %s shows one line', (_name, status, id, text) => {
    show({ ark_id, ...speeds, replication_status: status });
    expect(document.querySelectorAll('.drbdConnection')).toHaveLength(0);
    expect(byId(id)?.textContent).toBe(text);
  });

  it('shows another kit\'s record as unexpected, with its JSON text', () => {
    show({ ark_id: { arkApp: 'scsi', arkType: 'netraid' }, x: 1 });
    expect(byId('drbdUnexpectedProperties')?.textContent).toContain('"x":1');
  });
});

import { createAppStore } from '../../../core/store/store';
import { renderWithApp } from '../../../test/renderWithApp';
import { FileSystemPanel } from './FileSystemPanel';

const ark_id = { arkApp: 'gen', arkType: 'filesys' };
const full = {
  ark_id, mount_point: '/var/log/app', device: '/dev/mapper/vg_logs-data', type: 'ext4', mount_options: 'rw,relatime',
  size_readable: '20G', size_bytes: 21474836480, used_readable: '19.6G', free_readable: '0.4G', free_bytes: '429496730',
  usage: '87.5%', alert: 'error',
};

const show = (kitProperties: Record<string, unknown>) =>
  renderWithApp(<FileSystemPanel kitProperties={kitProperties} tag="fs-logs" />, createAppStore());
const rows = () => [...document.querySelectorAll<HTMLElement>('.fsPropertyRow')].map((r) => r.dataset.property);
const cell = (name: string) => document.getElementById(`fsProperty-${name}`)?.textContent;

describe('file system panel', () => {
  it('shows every row in order, sizes with their byte counts, and the usage with its alert', () => {
    show(full);
    expect(rows()).toEqual(['mount_point', 'device', 'type', 'mount_options', 'size', 'used', 'free', 'usage']);
    expect(cell('size')).toBe('20G (21,474,836,480 bytes)');
    expect(cell('used')).toBe('19.6G');
    expect(cell('free')).toBe('0.4G (429,496,730 bytes)');
    expect(document.getElementById('fsUsageText')?.textContent).toBe('87.50%');
    expect(document.getElementById('fsUsageBar')?.getAttribute('aria-valuenow')).toBe('88');
    expect(document.querySelector('.fsPropertyRow[data-property="usage"]')?.getAttribute('data-alert')).toBe('error');
  });

  it('leaves out the optional rows and a usage that is no number', () => {
    show({ ark_id, mount_point: '/data', type: 'xfs', mount_options: 'rw', usage: 'n/a' });
    expect(rows()).toEqual(['mount_point', 'type', 'mount_options']);
  });

  it('shows a whole usage without decimals and untinted without alert', () => {
    show({ ...full, usage: 90, alert: undefined });
    expect(document.getElementById('fsUsageText')?.textContent).toBe('90%');
    expect(document.querySelector('.fsPropertyRow[data-property="usage"]')?.getAttribute('data-alert')).toBe('');
  });

  it('shows a record of another kit as it came', () => {
    show({ ark_id: { arkApp: 'gen', arkType: 'app' }, path: '/x' });
    expect(document.getElementById('fsUnexpectedProperties')?.textContent).toContain('"path": "/x"');
  });
});

import { fireEvent } from '@testing-library/react';
import { ROLE_ADMIN, ROLE_OPERATOR } from '../../../core/auth/roles';
import { setTokenAndRole } from '../../../core/auth/userActions';
import { createAppStore } from '../../../core/store/store';
import { renderWithApp } from '../../../test/renderWithApp';
import { scriptUpdateSelector } from '../action/scriptUpdateSlice';
import { GenAppPropertiesPanel } from './GenAppPropertiesPanel';

const stats = {
  restore: { configured: 'Yes', path: '/opt/app/start', file_type: 'POSIX shell script', size_readable: '1.2K', size_bytes: 1234 },
  remove: { configured: 'Yes', path: '/opt/app/stop', file_type: 'POSIX shell script', size_readable: '800', size_bytes: 800 },
  quickCheck: { configured: 'No' },
  recover: { configured: 'No' },
};
const record = { ark_id: { arkApp: 'gen', arkType: 'app' }, action_script_stats: stats };

function show(kitProperties: Record<string, unknown>, role: number) {
  const store = createAppStore();
  store.dispatch(setTokenAndRole({ server: 'localhost', token: 't', role }));
  return renderWithApp(<GenAppPropertiesPanel kitProperties={kitProperties} tag="app1" />, store);
}

const byId = (id: string) => document.getElementById(id);

describe('generic application properties panel', () => {
  it('describes each script in order, a script not configured by its Configured row alone', () => {
    show(record, ROLE_ADMIN);
    expect([...document.querySelectorAll<HTMLElement>('.genAppScriptBox')].map((b) => b.dataset.type))
      .toEqual(['restore', 'remove', 'quickCheck', 'recover']);
    expect(byId('genAppScript-restore-path')?.textContent).toBe('/opt/app/start');
    expect(byId('genAppScript-restore-size')?.textContent).toBe('1.2K (1234 bytes)');
    expect(byId('genAppScript-quickCheck-configured')?.textContent).toBe('No');
    expect(byId('genAppScript-quickCheck-path')).toBeNull();
  });

  it('lets an administrator open Script Update with the script preselected', () => {
    const { store } = show(record, ROLE_ADMIN);
    fireEvent.click(byId('genAppScript-quickCheck-update') as HTMLElement);
    expect(store.getState().ui.propertiesModalOpen).toMatchObject({ resourceAction: true, resourceActionType: 'update-action-script' });
    expect(scriptUpdateSelector(store.getState()).formValue.script_type).toBe('quickCheck');
  });

  it('keeps the Update buttons disabled for an operator', () => {
    show(record, ROLE_OPERATOR);
    expect((byId('genAppScript-restore-update') as HTMLButtonElement).disabled).toBe(true);
  });

  it('shows a record of another shape as it came', () => {
    show({ ark_id: { arkApp: 'comm', arkType: 'ip' }, other: 1 }, ROLE_ADMIN);
    const shown = document.getElementById('genAppUnexpectedProperties')?.textContent ?? '';
    expect(shown).toContain('Unexpected properties:');
    expect(shown).toContain('"other":1');
  });
});

import '../../../operations/test/jsdomDialogs';
import { fireEvent, waitFor } from '@testing-library/react';
import { installFakeNodes, type FakeAnswer } from '../../../test/fakeNodes';
import { renderWithApp } from '../../../test/renderWithApp';
import { createAppStore } from '../../../core/store/store';
import { ScriptUpdateDialog } from './ScriptUpdateDialog';
import { scriptUpdateActions, scriptUpdateSelector } from './scriptUpdateSlice';

const ACTION = '/resource/app1/action/update-action-script';
const information = {
  old: { configured: 'Yes', file_type: 'shell script', size_readable: '1K', size_bytes: 1024, modified: 'Mon' },
  new: { configured: 'Yes', file_type: 'shell script', size_readable: '2K', size_bytes: 2048, modified: 'Tue' },
};
const valid = {
  is_valid: 'valid', message: '',
  parameters: {
    new_script_path: { is_valid: 'valid', message: '', value: '/opt/new/start', information },
    update_cluster: { is_valid: 'valid', message: '', warning: 'node3 is down and keeps the old script' },
  },
};

let restore: () => void = () => undefined;
afterEach(() => restore());

function open(route: (method: string, path: string) => FakeAnswer | undefined, store = createAppStore()) {
  const fake = installFakeNodes(({ method, path }) => route(method, path));
  restore = fake.restore;
  const onReload = vi.fn();
  const view = renderWithApp(
    <ScriptUpdateDialog open server="n1" resource="app1" type="update-action-script" onCancel={() => undefined} onReload={onReload} />,
    store,
  );
  return { ...view, fake, onReload };
}

const byId = (id: string) => document.getElementById(id) as HTMLElement;
const pathInput = () => byId('genAppNewScriptPath') as HTMLInputElement;

describe('Script Update', () => {
  it('fills the default path, validates with warnings and old/new information, updates and reloads once', async () => {
    const { fake, onReload, store } = open((method, path) => {
      if (path === `${ACTION}/parameter/new_script_path/default?script_type=restore`) return { data: { default: '/opt/app/start' } };
      if (path === `${ACTION}/parameter/validate-all`) return { data: valid };
      if (method === 'POST' && path === ACTION) return { data: 'copying\n##END#QV#STREAM##\nQvapi-Status-Code: 0\n' };
      return undefined;
    });
    await waitFor(() => expect(pathInput().value).toBe('/opt/app/start'));
    fireEvent.change(pathInput(), { target: { value: '/opt/new/start' } });
    fireEvent.click(byId('GenAppScriptUpdate_NextButton'));
    await waitFor(() => expect(byId('GenAppScriptUpdate_2_DialogCONFIRMContent')).not.toBeNull());
    expect(fake.sent.find((r) => r.path.endsWith('validate-all'))?.body).toEqual({
      server: 'n1', tag: 'app1', script_type: 'restore', new_script_path: '/opt/new/start', update_cluster: 'Yes',
    });
    expect(document.querySelectorAll('.genAppScriptWarning')).toHaveLength(1);
    expect(byId('genAppScript_old_size').textContent).toBe('1K');
    expect(byId('genAppScript_new_modified').textContent).toBe('Tue');

    // Back and Next again: the same warning is listed once.
    fireEvent.click(byId('GenAppScriptUpdate_BackButton'));
    fireEvent.click(byId('GenAppScriptUpdate_NextButton'));
    await waitFor(() => expect(byId('GenAppScriptUpdate_2_DialogCONFIRMContent')).not.toBeNull());
    expect(scriptUpdateSelector(store.getState()).warnings).toHaveLength(1);

    fireEvent.click(byId('GenAppScriptUpdate_ExecuteButton'));
    await waitFor(() => expect(byId('genAppScriptUpdateSuccess')).not.toBeNull());
    expect(fake.sent.find((r) => r.method === 'POST' && r.path === ACTION)?.body).toEqual({
      script_type: 'restore', new_script_path: '/opt/new/start', update_cluster: 'Yes',
    });
    expect(onReload).toHaveBeenCalledTimes(1);
  }, 30_000);

  it('stays on Select and reports a refused validation', async () => {
    const store = createAppStore();
    store.dispatch(scriptUpdateActions.setFormValue({ new_script_path: { restore: '/bad' } }));
    open((_method, path) => (path.endsWith('validate-all') ? { status: 400, data: { is_valid: 'invalid', message: 'not executable' } } : undefined), store);
    fireEvent.click(byId('GenAppScriptUpdate_NextButton'));
    await waitFor(() => expect(store.getState().notifications.error[0]?.name).toBe('ValidationInvalid'));
    expect(byId('GenAppScriptUpdate_1_DialogSELECTContent')).not.toBeNull();
  });

  it('empties the path when its default cannot be read, and ends failed when the update fails', async () => {
    const { store } = open((method, path) => {
      if (path.includes('/default')) return { status: 500, data: { message: 'no default' } };
      if (path.endsWith('validate-all')) return { data: { is_valid: 'valid', message: '' } };
      if (method === 'POST' && path === ACTION) return { data: 'copy failed\n##END#QV#STREAM##\nQvapi-Status-Code: 1\n' };
      return undefined;
    });
    await waitFor(() => expect(store.getState().notifications.error[0]?.name).toBe('CommonApiFailed'));
    expect(pathInput().value).toBe('');
    expect((byId('GenAppScriptUpdate_NextButton') as HTMLButtonElement).disabled).toBe(true);
    fireEvent.change(pathInput(), { target: { value: '/opt/x' } });
    fireEvent.click(byId('GenAppScriptUpdate_NextButton'));
    await waitFor(() => expect(byId('GenAppScriptUpdate_ExecuteButton')).not.toBeNull());
    await waitFor(() => expect((byId('GenAppScriptUpdate_ExecuteButton') as HTMLButtonElement).disabled).toBe(false));
    fireEvent.click(byId('GenAppScriptUpdate_ExecuteButton'));
    await waitFor(() => expect(byId('genAppScriptUpdateFailed')).not.toBeNull());
  });
});

import { fireEvent, waitFor } from '@testing-library/react';
import { uiActions } from '../../../core/shell/uiSlice';
import { createAppStore } from '../../../core/store/store';
import { createFormActions } from '../../../operations/kitform/createFormSlice';
import { createFormValueSelector } from '../../../operations/kitform/accessors';
import { installFakeNodes } from '../../../test/fakeNodes';
import { renderWithApp } from '../../../test/renderWithApp';
import { initialGenAppCreateForm } from '../genAppRules';
import { RequiredActions, RequiredStep } from './RequiredStep';
import { CREATE_STEP } from '../../../operations/kitform/CreateStepButtons';

const CREATE = '/resource-template/gen/app/create/parameter';
let restore: () => void = () => undefined;
afterEach(() => restore());

const input = (name: string) => document.getElementById(`genApp_${name}`) as HTMLInputElement;

describe('generic application required step', () => {
  it('fills only the still-empty scripts from the committed restore path and disables a recover it cannot read', async () => {
    const fake = installFakeNodes(({ path }) => {
      if (path === `${CREATE}/quickCheck/default?restore=/opt/app/start`) return { data: { default: '/opt/app/check' } };
      if (path.startsWith(`${CREATE}/recover/default`)) return { status: 500, data: { message: 'no recover' } };
      return { data: { default: '/never' } };
    });
    restore = fake.restore;
    const store = createAppStore();
    store.dispatch(uiActions.setResourceCreateForm({ server: 'n1' }));
    store.dispatch(createFormActions.setFormValue({ ...initialGenAppCreateForm(), remove: '/mine/stop' }));
    renderWithApp(<RequiredStep />, store);
    expect(fake.sent).toHaveLength(0);

    fireEvent.change(input('restore'), { target: { value: '/opt/app/start' } });
    // While the restore path is being typed, the empty scripts wait for it.
    expect(input('quickCheck').disabled).toBe(true);
    expect(input('remove').disabled).toBe(false);
    fireEvent.blur(input('restore'));

    await waitFor(() => expect(input('quickCheck').value).toBe('/opt/app/check'));
    await waitFor(() => expect(input('recover').disabled).toBe(true));
    expect(document.body.textContent).toContain('The local recovery script cannot be entered');
    expect(input('remove').value).toBe('/mine/stop');
    expect(fake.sent.map((r) => r.path).some((p) => p.includes('/remove/default'))).toBe(false);
    expect(createFormValueSelector(store.getState())).toMatchObject({ restore: '/opt/app/start', remove: '/mine/stop', quickCheck: '/opt/app/check' });
    expect(store.getState().notifications.formError.recover?.[0]?.name).toBe('CommonApiFailed');
  });

  it('keeps the node refusal of a script on its field and Next off until the path changes', async () => {
    const fake = installFakeNodes(({ method, path }) => {
      if (method !== 'POST' || path !== '/resource-template/gen/app/create/parameter/validate-all') return undefined;
      return {
        status: 400,
        data: {
          is_valid: 'invalid', message: 'no such script',
          parameters: { restore: { is_valid: 'invalid', message: 'no such script', value: '/opt/none' }, remove: { is_valid: 'valid', message: '', value: '/opt/stop' } },
        },
      };
    });
    restore = fake.restore;
    const store = createAppStore();
    store.dispatch(uiActions.setResourceCreateForm({ server: 'n1', activeStep: CREATE_STEP.REQUIRED }));
    store.dispatch(createFormActions.setFormValue({ ...initialGenAppCreateForm(), restore: '/opt/none', remove: '/opt/stop' }));
    store.dispatch(createFormActions.setInitialized({ required: 'INITIALIZED' }));
    renderWithApp(<><RequiredStep /><RequiredActions /></>, store);
    const next = () => document.getElementById('createNextButton') as HTMLButtonElement;

    await waitFor(() => expect(next().disabled).toBe(false));
    fireEvent.click(next());
    await waitFor(() => expect(document.getElementById('genApp_restore-helper-text')?.textContent).toBe('no such script'));
    expect(next().disabled).toBe(true);
    store.dispatch(createFormActions.updateFormValueAndChoices({ formValue: { restore: '/opt/start' } }));
    await waitFor(() => expect(next().disabled).toBe(false));
    expect(document.getElementById('genApp_restore-helper-text')).toBeNull();
  });
});

import { fireEvent, screen, waitFor } from '@testing-library/react';
import { uiActions } from '../../../core/shell/uiSlice';
import { createAppStore } from '../../../core/store/store';
import { createFormValueSelector } from '../../../operations/kitform/accessors';
import { CREATE_STEP } from '../../../operations/kitform/CreateStepButtons';
import { createFormActions } from '../../../operations/kitform/createFormSlice';
import { installFakeNodes } from '../../../test/fakeNodes';
import { renderWithApp } from '../../../test/renderWithApp';
import { Jp1ajsRequiredStep, setUpJp1ajsRequired } from './Jp1ajsRequiredStep';

const BASE = '/resource-template/appsuite/jp1ajs/create/parameter';
let restore: () => void = () => undefined;
afterEach(() => restore());

function pick(fieldId: string, option: string) {
  fireEvent.mouseDown(document.getElementById(fieldId) as HTMLElement);
  fireEvent.click(screen.getByRole('option', { name: option }));
}

describe('the JP1/AJS required step', () => {
  it('loads what each component needs, and keeps the base resource list from one component to another', async () => {
    const fake = installFakeNodes(({ path }) => {
      if (path === `${BASE}/component/choices`) return { data: { choices: ['JP1/Base', 'JP1/AJS3 - Manager', 'JP1/AJS3 - Agent'] } };
      if (path === `${BASE}/jp1_base_resource/choices`) return { data: { choices: ['jp1base-h1'] } };
      if (path === `${BASE}/logical_host/default?jp1_base_resource=jp1base-h1`) return { data: { default: 'h1' } };
      if (path === `${BASE}/logical_host/choices`) return { data: { choices: ['h1', 'h2'] } };
      return undefined;
    });
    restore = fake.restore;
    const store = createAppStore();
    store.dispatch(uiActions.setResourceCreateForm({ server: 'n1', activeStep: CREATE_STEP.REQUIRED }));
    store.dispatch(createFormActions.updateFormValueAndChoices(await setUpJp1ajsRequired({ formValue: {}, server: 'n1' })));
    renderWithApp(<Jp1ajsRequiredStep />, store);
    const form = () => createFormValueSelector(store.getState());
    const calls = (parameter: string) => fake.sent.filter((request) => request.path.startsWith(`${BASE}/${parameter}/`)).length;

    expect(form().component).toBe('');
    pick('jp1ajs_component', 'JP1/AJS3 - Manager');
    await waitFor(() => expect(document.getElementById('jp1ajs_jp1_base_resource')).toBeTruthy());
    await waitFor(() => expect(calls('jp1_base_resource')).toBe(1));
    pick('jp1ajs_jp1_base_resource', 'jp1base-h1');
    await waitFor(() => expect(form().logical_host).toBe('h1'));

    // Another non-base component: the chosen resource and its host go, the list stays unasked.
    pick('jp1ajs_component', 'JP1/AJS3 - Agent');
    expect(form()).toMatchObject({ component: 'JP1/AJS3 - Agent', jp1_base_resource: '', logical_host: '' });
    expect(calls('jp1_base_resource')).toBe(1);

    pick('jp1ajs_component', 'JP1/Base');
    await waitFor(() => expect(form().logical_host).toBe('h1'));
    expect(document.getElementById('jp1ajs_jp1_base_resource')).toBeNull();
  });
});

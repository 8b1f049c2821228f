import { fireEvent, screen, waitFor } from '@testing-library/react';
import { uiActions } from '../../../core/shell/uiSlice';
import { createAppStore } from '../../../core/store/store';
import { createFormValueSelector } from '../../../operations/kitform/accessors';
import { CREATE_STEP } from '../../../operations/kitform/CreateStepButtons';
import { createFormActions } from '../../../operations/kitform/createFormSlice';
import { installFakeNodes } from '../../../test/fakeNodes';
import { renderWithApp } from '../../../test/renderWithApp';
import type { KitShape } from '../types';
import { shapeCreateComponents } from './shapeCreateSteps';

const BASE = '/resource-template/comm/demo/create';
const shape: KitShape = {
  id: { arkApp: 'comm', arkType: 'demo' },
  name: 'Demo',
  domId: 'demo',
  create: {
    heading: 'DemoHeading',
    confirmHeading: 'DemoConfirm',
    required: [
      { name: 'ipaddr', kind: 'text', label: 'DemoAddress', commits: true },
      { name: 'device', kind: 'list', label: 'DemoDevice', choices: 'template', query: ['ipaddr'], emptyKey: 'DemoNoDevice' },
    ],
  },
};
let restore: () => void = () => undefined;
afterEach(() => restore());

const input = (name: string) => document.getElementById(`demo_${name}`) as HTMLInputElement;
const next = () => document.getElementById('createNextButton') as HTMLButtonElement;

describe('a kit told as data: the required step', () => {
  it('reloads dependent lists on commit, shows the node refusal on its field and keeps Next off until the value changes', async () => {
    const fake = installFakeNodes(({ method, path }) => {
      if (path === `${BASE}/parameter/device/choices?ipaddr=`) return { data: { choices: [] } };
      if (path === `${BASE}/parameter/device/choices?ipaddr=10.0.0.300`) return { data: { choices: ['eth0', 'eth1'] } };
      if (path === `${BASE}/parameter/device/choices?ipaddr=10.0.0.30`) return { data: { choices: ['eth1'] } };
      if (method === 'POST' && path === `${BASE}/parameter/validate-all`) {
        return {
          status: 400,
          data: {
            is_valid: 'invalid', message: 'invalid IP address',
            parameters: { ipaddr: { is_valid: 'invalid', message: 'invalid IP address', value: '10.0.0.300' } },
          },
        };
      }
      return undefined;
    });
    restore = fake.restore;
    const store = createAppStore();
    store.dispatch(uiActions.setResourceCreateForm({ server: 'n1', activeStep: CREATE_STEP.REQUIRED }));
    const { required } = shapeCreateComponents(shape);
    const loaded = await required.setUpForm({ formValue: {}, server: 'n1' });
    store.dispatch(createFormActions.updateFormValueAndChoices(loaded));
    store.dispatch(createFormActions.setInitialized({ required: 'INITIALIZED' }));
    const Step = required.component;
    const Actions = required.actions;
    renderWithApp(<><Step /><Actions /></>, store);

    expect(screen.getByText('DemoNoDevice')).toBeTruthy();
    fireEvent.change(input('ipaddr'), { target: { value: '10.0.0.300' } });
    expect(next().disabled).toBe(true); // typed, not yet committed
    fireEvent.keyDown(input('ipaddr'), { key: 'Enter' });
    await waitFor(() => expect(createFormValueSelector(store.getState()).device).toBe('eth0'));
    await waitFor(() => expect(next().disabled).toBe(false));

    fireEvent.click(next());
    await screen.findByText('invalid IP address', { selector: 'p' });
    expect(next().disabled).toBe(true);

    fireEvent.change(input('ipaddr'), { target: { value: '10.0.0.30' } });
    fireEvent.blur(input('ipaddr'));
    await waitFor(() => expect(createFormValueSelector(store.getState()).device).toBe('eth1'));
    await waitFor(() => expect(next().disabled).toBe(false));
    expect(screen.queryByText('invalid IP address', { selector: 'p' })).toBeNull();
  });
});

describe('a kit told as data: the additional step heading and tag label', () => {
  it.each([
    ['the kit display name by default', undefined, 'Demo Resource Tag'],
    ['the kit own label when it gives one', 'DemoTagLabel', 'DemoTagLabel'],
  ])('shows %s on the additional step and the confirm summary', async (_what, tagLabel, shown) => {
    const fake = installFakeNodes(({ path }) => (path === `${BASE}/parameter/tag/default` ? { data: { default: 'demo-1' } } : undefined));
    restore = fake.restore;
    const store = createAppStore();
    store.dispatch(uiActions.setResourceCreateForm({ server: 'n1', activeStep: CREATE_STEP.OPTIONS }));
    const { options, confirm } = shapeCreateComponents({ ...shape, create: { ...shape.create, tagLabel, optionsHeading: 'DemoOptions' } });
    store.dispatch(createFormActions.updateFormValueAndChoices(await options.setUpForm({ formValue: {}, server: 'n1' })));
    const Options = options.component;
    const Confirm = confirm.component;
    renderWithApp(<><Options /><Confirm /></>, store);
    expect(document.getElementById('demo_tagLabel')?.textContent).toBe(shown);
    expect(document.getElementById('DemoOptions')).not.toBeNull();
    expect(input('tag').value).toBe('demo-1');
    expect(document.getElementById('demoConfirm_tagLabel')?.textContent).toBe(shown);
    expect(document.getElementById('demoConfirm_tag')?.textContent).toBe('demo-1');
  });
});

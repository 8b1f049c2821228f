import '../test/jsdomDialogs';
import { act, fireEvent, screen, waitFor, within } from '@testing-library/react';
import { useState } from 'react';
import { installFakeNodes, type FakeAnswer } from '../../test/fakeNodes';
import { renderWithApp } from '../../test/renderWithApp';
import { fetchQVInfo } from '../../core/store/qv/qvThunks';
import { SOLO_EDITION_NAME } from '../../core/store/qv/qvSelectors';
import { BaseKitDescriptor } from '../../kits/BaseKitDescriptor';
import { clearKitRegistry, registerKit } from '../../kits/registry';
import { twoServerCluster } from '../test/clusterFixture';
import { CreateStepButtons } from '../kitform/CreateStepButtons';
import { createFormActions, createFormStateSelector, createResource } from '../kitform/createFormSlice';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import { createFormKitSelector, createFormServerSelector, createFormValueSelector } from '../kitform/accessors';
import CreateResourceDialog, { type CreateResourceDialogProps } from './CreateResourceDialog';

const END = '##END#QV#STREAM##';
const SUCCESS_OUTPUT = `creating app-1\ndone\n${END}\nQvapi-Status-Code: 0\nQvapi-Resource-Created: ip-1, app-1\n`;
const FAILED_OUTPUT = `creating app-1\nscript failed\n${END}\nQvapi-Status-Code: 1\n`;

const TYPES = {
  n1: [
    { application: 'test', resource: 'kit', kit_name: 'Test Kit' },
    { application: 'gen', resource: 'nosuch', kit_name: 'Unknown Kit' },
    { application: 'gen', resource: 'samba' },
  ],
  n2: [{ application: 'gen', resource: 'nosuch', kit_name: 'Unknown Kit' }],
};

// A small kit: counts its set-ups, keeps a typed value in the form store, creates with it.
const setUps = { required: 0, options: 0 };
let failRequiredSetUp = false;

function RequiredForm() {
  const dispatch = useAppDispatch();
  const value = useAppSelector(createFormValueSelector);
  return (
    <input
      aria-label="script"
      value={String(value.script ?? '')}
      onChange={(event) => dispatch(createFormActions.setFormValue({ ...value, script: event.target.value }))}
    />
  );
}

function ExecuteButtons() {
  const dispatch = useAppDispatch();
  const server = useAppSelector(createFormServerSelector);
  const kit = useAppSelector(createFormKitSelector);
  const value = useAppSelector(createFormValueSelector);
  return (
    <CreateStepButtons
      validNext={() => false}
      onClickExecute={() => void dispatch(createResource({
        server, application: kit.application!, resource: kit.resource!, createAPIRequestFunc: () => ({ script: value.script }),
      }))}
    />
  );
}

class TestKit extends BaseKitDescriptor {
  getId() {
    return { arkApp: 'test', arkType: 'kit' };
  }
  getKitCreateComponents() {
    const next = () => <CreateStepButtons validNext={() => true} />;
    return {
      required: {
        component: RequiredForm,
        setUpForm: async () => {
          setUps.required += 1;
          if (failRequiredSetUp) throw new Error('no defaults');
          return { formValue: { arkId: this.getId(), tag: '', switchback: 'INTELLIGENT', script: '/default' }, choices: {} };
        },
        actions: next,
      },
      options: {
        component: () => <p>options form</p>,
        setUpForm: async () => {
          setUps.options += 1;
          return { formValue: {}, choices: {} };
        },
        actions: next,
      },
      confirm: { component: () => <p>confirm summary</p>, actions: ExecuteButtons },
    };
  }
}

let restore: () => void = () => undefined;
beforeEach(() => {
  setUps.required = 0;
  setUps.options = 0;
  failRequiredSetUp = false;
  registerKit(new TestKit());
});
afterEach(() => {
  restore();
  clearKitRegistry();
});

function route(createAnswer: FakeAnswer, kitList: Record<string, FakeAnswer> = {}) {
  return ({ node, method, path }: { node: string; method: string; path: string }): FakeAnswer | undefined => {
    if (method === 'GET' && path === '/qdb/typ') return kitList[node] ?? { data: { types: TYPES[node as 'n1' | 'n2'] } };
    if (method === 'POST' && path === '/resource') return createAnswer;
    if (path === '/qv') return { data: { qvname: SOLO_EDITION_NAME } };
    return undefined;
  };
}

function openWizard(props: Partial<CreateResourceDialogProps> = {}, createAnswer: FakeAnswer = { data: SUCCESS_OUTPUT }, kitList?: Record<string, FakeAnswer>) {
  const fake = installFakeNodes(route(createAnswer, kitList));
  restore = fake.restore;
  const handlers = { handleDialogCancel: vi.fn(), handleReload: vi.fn(), onClickExtendResource: vi.fn() };
  function Host() {
    const [open, setOpen] = useState(true);
    return (
      <>
        <button type="button" onClick={() => setOpen((was) => !was)}>toggle</button>
        <CreateResourceDialog open={open} {...handlers} {...props} />
      </>
    );
  }
  const view = renderWithApp(<Host />, twoServerCluster());
  return { ...view, fake, ...handlers };
}

const byId = (id: string) => document.getElementById(id) as HTMLElement;
const disabled = (id: string) => (byId(id) as HTMLButtonElement).disabled;
const click = (id: string) => fireEvent.click(byId(id));

async function pickKit(name: string) {
  fireEvent.mouseDown(within(byId('CreateResourceDialog')).getAllByRole('combobox')[1]);
  fireEvent.click(await screen.findByRole('option', { name }));
}

async function toRequired() {
  await waitFor(() => expect(screen.queryAllByRole('combobox').length).toBe(2));
  await waitFor(() => expect(byId('CreateResourceSelectServer').textContent).toBe('n1'));
  await pickKit('Test Kit');
  click('createNextButton');
  await screen.findByLabelText('script');
}

// Each story walks several steps of a large dialog; a loaded machine needs more than the default 5 s.
describe('create wizard', { timeout: 30_000 }, () => {
  it('chooses the first server, lists its named kits by name and enables Next once a kit is chosen', async () => {
    const { fake } = openWizard();
    await waitFor(() => expect(byId('CreateResourceSelectServer').textContent).toBe('n1'));
    await waitFor(() => expect(fake.sent.some((r) => r.path === '/qdb/typ' && r.node === 'n1')).toBe(true));
    expect(disabled('createNextButton')).toBe(true);
    expect(disabled('createBackButton') && disabled('createExecuteButton')).toBe(true);
    fireEvent.mouseDown(within(byId('CreateResourceDialog')).getAllByRole('combobox')[1]);
    const options = await screen.findAllByRole('option');
    expect(options.map((o) => o.id)).toEqual(['CreateResourceSelectRecoveryKit_TestKit', 'CreateResourceSelectRecoveryKit_UnknownKit']);
    fireEvent.click(options[0]);
    await waitFor(() => expect(disabled('createNextButton')).toBe(false));
  });

  it('starts on the preset server and empties the kit when another server does not offer it', async () => {
    const { store } = openWizard({ server: 'n2' });
    await waitFor(() => expect(byId('CreateResourceSelectServer').textContent).toBe('n2'));
    await waitFor(() => expect(store.getState().qv.kitList.n2).toBeDefined());
    act(() => {
      store.dispatch({ type: 'ui/setResourceCreateForm', payload: { server: 'n1', recoveryKit: {} } });
    });
    await pickKit('Test Kit');
    expect(store.getState().ui.resourceCreateForm.recoveryKit).toEqual({ application: 'test', resource: 'kit', kit_name: 'Test Kit' });
    fireEvent.mouseDown(within(byId('CreateResourceDialog')).getAllByRole('combobox')[0]);
    fireEvent.click(await screen.findByRole('option', { name: 'n2' }));
    await waitFor(() => expect(store.getState().ui.resourceCreateForm.recoveryKit).toEqual({}));
    expect(disabled('createNextButton')).toBe(true);
  });

  it('reports a failed kit list and keeps what it had', async () => {
    openWizard({}, undefined, { n1: { status: 500, data: { message: 'typ broke' } } });
    expect(await screen.findByText(/typ broke/)).toBeTruthy();
    expect(disabled('createNextButton')).toBe(true);
  });

  it('gives a kit without descriptor empty steps whose Next never enables', async () => {
    openWizard();
    await waitFor(() => expect(byId('CreateResourceSelectServer').textContent).toBe('n1'));
    await pickKit('Unknown Kit');
    click('createNextButton');
    await waitFor(() => expect(byId('CreateResource_2_DialogREQUIREDContent')).not.toBeNull());
    await waitFor(() => expect(disabled('createBackButton')).toBe(false));
    expect(disabled('createNextButton')).toBe(true);
  });

  it('sets each form step up once, repeating Additional Settings only after going back to Required', async () => {
    openWizard();
    await toRequired();
    expect(setUps).toEqual({ required: 1, options: 0 });
    expect((screen.getByLabelText('script') as HTMLInputElement).value).toBe('/default');
    fireEvent.change(screen.getByLabelText('script'), { target: { value: '/typed' } });
    click('createNextButton');
    await screen.findByText('options form');
    click('createNextButton');
    await screen.findByText('confirm summary');
    click('createBackButton');
    await screen.findByText('options form');
    expect(setUps).toEqual({ required: 1, options: 1 });
    click('createBackButton');
    await screen.findByLabelText('script');
    expect((screen.getByLabelText('script') as HTMLInputElement).value).toBe('/typed');
    click('createNextButton');
    await screen.findByText('options form');
    expect(setUps).toEqual({ required: 1, options: 2 });
    // Back to the first step discards the kit's values and sets everything up again.
    click('createBackButton');
    await screen.findByLabelText('script');
    click('createBackButton');
    await waitFor(() => expect(byId('CreateResource_1_DialogSELECTContent')).not.toBeNull());
    click('createNextButton');
    await screen.findByLabelText('script');
    expect((screen.getByLabelText('script') as HTMLInputElement).value).toBe('/default');
    expect(setUps.required).toBe(2);
  });

  it('shows a failed set-up and keeps Next disabled', async () => {
    failRequiredSetUp = true;
    openWizard();
    await waitFor(() => expect(byId('CreateResourceSelectServer').textContent).toBe('n1'));
    await pickKit('Test Kit');
    click('createNextButton');
    expect(await screen.findByText('Failed to get the initial values.')).toBeTruthy();
    expect(screen.getByText(/no defaults/)).toBeTruthy();
    expect(disabled('createNextButton')).toBe(true);
  });

  async function execute() {
    await toRequired();
    click('createNextButton');
    await screen.findByText('options form');
    click('createNextButton');
    await screen.findByText('confirm summary');
    click('createExecuteButton');
  }

  it('creates, shows the output and success, reloads once, and extends the created root', async () => {
    const { fake, handleReload, onClickExtendResource, handleDialogCancel } = openWizard();
    await execute();
    await waitFor(() => expect(byId('createResultSuccess')).not.toBeNull());
    expect(fake.sent.find((r) => r.method === 'POST')).toMatchObject({
      node: 'n1', path: '/resource',
      body: { action: 'create', validate_parameters: false, resource_template: { application: 'test', resource: 'kit', script: '/default' } },
    });
    expect(byId('ContentEventMessage').textContent).toContain('done');
    await waitFor(() => expect(handleReload).toHaveBeenCalledTimes(1));
    expect(screen.getByText('Extend Resource Hierarchy', { selector: '#CreateResource_StepEXTEND' })).toBeTruthy();
    click('createExtendButton');
    expect(onClickExtendResource).toHaveBeenCalledWith('n1', 'app-1');
    expect(handleDialogCancel).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['a stream without success status', { data: FAILED_OUTPUT }, 'script failed'],
    ['a failed request', { status: 500, data: { message: 'boom' } }, undefined],
  ])('ends %s as failure with Extend disabled', async (_name, answer, shown) => {
    const { handleReload } = openWizard({}, answer);
    await execute();
    await waitFor(() => expect(byId('createResultError')).not.toBeNull());
    if (shown) expect(byId('ContentEventMessage').textContent).toContain(shown);
    expect(disabled('createExtendButton')).toBe(true);
    expect(disabled('createCloseButton')).toBe(false);
    await waitFor(() => expect(handleReload).toHaveBeenCalledTimes(1));
  });

  it('starts over with Create Another Resource', async () => {
    const { store } = openWizard();
    await execute();
    await waitFor(() => expect(byId('createResultSuccess')).not.toBeNull());
    click('createAnotherResourceButton');
    await waitFor(() => expect(byId('CreateResource_1_DialogSELECTContent')).not.toBeNull());
    await waitFor(() => expect(byId('CreateResourceSelectServer').textContent).toBe('n1'));
    expect(createFormStateSelector(store.getState()).progressEvent).toBe('');
    expect(store.getState().ui.resourceCreateForm.recoveryKit).toEqual({});
  });

  it('asks before leaving, and returns with every value intact', async () => {
    const { store, handleDialogCancel } = openWizard();
    await toRequired();
    fireEvent.change(screen.getByLabelText('script'), { target: { value: '/kept' } });
    click('CreateResource_DialogCloseButton');
    expect(await screen.findByText('The resource hierarchy has not been created yet.')).toBeTruthy();
    expect(createFormStateSelector(store.getState()).backFromNextForm).toBe(true);
    click('createBackToEditingButton');
    await waitFor(() => expect((screen.getByLabelText('script') as HTMLInputElement).value).toBe('/kept'));
    click('createCancelButton');
    click('createExitEditingButton');
    expect(handleDialogCancel).toHaveBeenCalledTimes(1);
  });

  it('on the single-server edition neither announces nor offers Extend', async () => {
    const { store } = openWizard();
    await act(async () => {
      await store.dispatch(fetchQVInfo('n1'));
    });
    await execute();
    await waitFor(() => expect(byId('createResultSuccess')).not.toBeNull());
    expect(byId('createExtendButton')).toBeNull();
    expect(byId('CreateResource_StepEXTEND')).toBeNull();
  });
});

import '../test/jsdomDialogs';
import { act, fireEvent, screen, waitFor } from '@testing-library/react';
import { installFakeNodes, type FakeAnswer } from '../../test/fakeNodes';
import { renderWithApp } from '../../test/renderWithApp';
import { clusterStore } from '../test/clusterFixture';
import { DependencyDialog, type DependencyDialogProps } from './DependencyDialog';

/** web over fs-/data in service on n1, two standalone resources beside it, one out of service, and
 *  one on n1 only. */
const cluster = () => clusterStore({
  n1: [
    { tag: 'web', state: 'ISP', children: ['fs-/data'], eq: { n2: 'web' } },
    { tag: 'fs-/data', state: 'ISP', parents: ['web'], eq: { n2: 'fs-/data' } },
    { tag: 'ip', state: 'ISP', eq: { n2: 'ip' } },
    { tag: 'cache', state: 'ISP', eq: { n2: 'cache' } },
    { tag: 'down', state: 'OSU', eq: { n2: 'down' } },
    { tag: 'solo', state: 'ISP' },
  ],
  n2: [
    { tag: 'web', state: 'OSU', children: ['fs-/data'], eq: { n1: 'web' } },
    { tag: 'fs-/data', state: 'OSU', parents: ['web'], eq: { n1: 'fs-/data' } },
    { tag: 'ip', state: 'OSU', eq: { n1: 'ip' } },
    { tag: 'cache', state: 'OSU', eq: { n1: 'cache' } },
    { tag: 'down', state: 'OSU', eq: { n1: 'down' } },
  ],
});

let restore: () => void = () => undefined;
afterEach(() => restore());

function open(props: Partial<DependencyDialogProps>, answer: FakeAnswer = { data: { message: 'done' } }) {
  const fake = installFakeNodes(() => answer);
  restore = fake.restore;
  // The host's reload settles only when the test says so.
  let finishReload: () => void = () => undefined;
  const onReload = vi.fn(() => new Promise<void>((resolve) => { finishReload = resolve; }));
  const onCancel = vi.fn();
  const view = renderWithApp(
    <DependencyDialog open mode="create" onCancel={onCancel} onReload={onReload} {...props} />,
    cluster(),
  );
  return { ...view, fake, onReload, onCancel, finishReload: () => act(async () => finishReload()) };
}

const byId = (id: string) => document.getElementById(id) as HTMLElement;
const disabled = (id: string) => (byId(id) as HTMLButtonElement).disabled;

async function options(selectId: string) {
  fireEvent.mouseDown(byId(selectId));
  const names = (await screen.findAllByRole('option')).map((option) => option.textContent);
  fireEvent.keyDown(document.activeElement as Element, { key: 'Escape' });
  return names;
}

async function pick(selectId: string, option: string) {
  fireEvent.mouseDown(byId(selectId));
  await act(async () => {
    fireEvent.click(await screen.findByRole('option', { name: option }));
  });
}

// Menus of MUI selects are slow to draw in jsdom on a loaded machine.
describe('Create Dependency dialog', { timeout: 60000 }, () => {
  it('links a valid child under the preset parent, waits for the reload, then offers another', async () => {
    const { fake, onReload, finishReload, store } = open({ server: 'n1', tag: 'web' });
    expect(byId('CreateDependency_1_DialogSELECTContent')).not.toBeNull();
    expect(disabled('CreateDependency_ConfirmButton')).toBe(true);
    // Neither the current child, nor the parent, nor the out-of-service one.
    expect(await options('dependencyChildSelect')).toEqual(['ip', 'cache']);
    await pick('dependencyChildSelect', 'cache');
    expect(store.getState().ui.dependencyCreateForm.formValue).toEqual({ server: 'n1', parentResourceTag: 'web', childResourceTag: 'cache' });
    fireEvent.click(byId('CreateDependency_ConfirmButton'));
    expect(byId('dependencyParent').textContent).toBe('web');
    expect(byId('dependencyChild').textContent).toBe('cache');
    fireEvent.click(byId('CreateDependency_ExecuteButton'));
    await waitFor(() => expect(onReload).toHaveBeenCalledTimes(1));
    expect(fake.sent[0]).toMatchObject({ method: 'POST', node: 'n1', path: '/qdb/dep', body: { parent: 'web', child: 'cache' } });
    expect(byId('CreateDependency_3_DialogINPROGRESSContent').textContent).toContain('Creating the dependency of cache under web.');
    expect(disabled('CreateDependency_CloseButton')).toBe(true);
    await finishReload();
    expect(byId('dependencyResultSuccess').textContent).toContain('The dependency was created.');
    fireEvent.click(byId('CreateDependency_AnotherButton'));
    expect(store.getState().ui.dependencyCreateForm.formValue).toEqual({ server: 'n1', parentResourceTag: 'web', childResourceTag: '' });
  });

  it('warns when the parent has no valid child and keeps the child row disabled', async () => {
    open({ server: 'n1', tag: 'solo' });
    expect(byId('NoValidChildrenAlert').textContent).toBe('The selected parent resource has no resource that can become its child.');
    expect(byId('dependencyChildSelect').getAttribute('aria-disabled')).toBe('true');
  });

  it('shows the node\'s refusal and returns to the choices as they were', async () => {
    const refusal = '"cache" is above "web": the dependency would make a cycle.';
    const { onReload, store } = open({ server: 'n1', tag: 'web' }, { status: 400, data: { message: refusal, parameters: { child: refusal } } });
    await pick('dependencyChildSelect', 'cache');
    fireEvent.click(byId('CreateDependency_ConfirmButton'));
    fireEvent.click(byId('CreateDependency_ExecuteButton'));
    await waitFor(() => expect(byId('dependencyResultError')).not.toBeNull());
    expect(byId('dependencyResultText').textContent).toBe('Failed to create the dependency.');
    expect(byId('dependencyResultDetail').textContent).toBe(refusal);
    expect(onReload).not.toHaveBeenCalled();
    fireEvent.click(byId('CreateDependency_ReturnButton'));
    expect(store.getState().ui.dependencyCreateForm.formValue.childResourceTag).toBe('cache');
  });

  it('closes only through its buttons', async () => {
    const { onCancel } = open({});
    fireEvent.keyDown(byId('CreateDependency_1_DialogSELECTContent'), { key: 'Escape' });
    expect(onCancel).not.toHaveBeenCalled();
    fireEvent.click(byId('CreateDependency_CancelButton'));
    expect(onCancel).toHaveBeenCalledTimes(1);
  });
});

describe('Delete Dependency dialog', { timeout: 60000 }, () => {
  it('offers the existing links, warns, and deletes with both tags encoded', async () => {
    const { fake, finishReload } = open({ mode: 'delete', server: 'n1', tag: 'web' });
    expect(await options('dependencyParentSelect')).toEqual(['web']);
    await pick('dependencyChildSelect', 'fs-/data');
    fireEvent.click(byId('DeleteDependency_ConfirmButton'));
    expect(byId('ConfirmDeleteDependencyWarningAlert')).not.toBeNull();
    fireEvent.click(byId('DeleteDependency_ExecuteButton'));
    await waitFor(() => expect(fake.sent).toHaveLength(1));
    expect(fake.sent[0]).toMatchObject({ method: 'DELETE', node: 'n1', path: '/qdb/dep/web/fs-%3Adata' });
    await finishReload();
    expect(byId('dependencyResultSuccess').textContent).toContain('The dependency was deleted.');
  });

  it('opened on a resource without children empties the parent', () => {
    const { store } = open({ mode: 'delete', server: 'n1', tag: 'ip' });
    expect(store.getState().ui.dependencyDeleteForm.formValue).toEqual({ server: 'n1', parentResourceTag: '', childResourceTag: '' });
    expect(disabled('DeleteDependency_ConfirmButton')).toBe(true);
  });
});

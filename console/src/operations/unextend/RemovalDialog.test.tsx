import '../test/jsdomDialogs';
import { act, fireEvent, screen, waitFor } from '@testing-library/react';
import { installFakeNodes, type FakeAnswer } from '../../test/fakeNodes';
import { renderWithApp } from '../../test/renderWithApp';
import { clusterStore } from '../test/clusterFixture';
import { RemovalDialog, type RemovalDialogProps } from './RemovalDialog';

/** n1 holds the two-root group rep-a,rep-b and a tag with "/"; app stands by on n2; n3 has
 *  nothing extended. */
const cluster = () => clusterStore({
  n1: [
    { tag: 'app', state: 'ISP', children: ['fs'], eq: { n2: 'app' } },
    { tag: 'fs', state: 'ISP', parents: ['app'], eq: { n2: 'fs' } },
    { tag: 'rep-b', state: 'OSU', children: ['shared'], eq: { n2: 'rep-b' } },
    { tag: 'rep-a', state: 'OSU', children: ['shared'], eq: { n2: 'rep-a-2' } },
    { tag: 'shared', state: 'OSU', parents: ['rep-a', 'rep-b'], eq: { n2: 'shared' } },
    { tag: 'nfs-/home', state: 'OSU', eq: { n2: 'nfs-/home' } },
  ],
  n2: [
    { tag: 'app', state: 'OSU', children: ['fs'], eq: { n1: 'app' } },
    { tag: 'fs', state: 'OSU', parents: ['app'], eq: { n1: 'fs' } },
    { tag: 'rep-a-2', state: 'OSU', children: ['shared'], eq: { n1: 'rep-a' } },
    { tag: 'rep-b', state: 'OSU', children: ['shared'], eq: { n1: 'rep-b' } },
    { tag: 'shared', state: 'OSU', parents: ['rep-a-2', 'rep-b'], eq: { n1: 'shared' } },
    { tag: 'nfs-/home', state: 'ISP', eq: { n1: 'nfs-/home' } },
  ],
  n3: [{ tag: 'local', state: 'OSU' }],
});

const DONE = 'deleting\n##END#QV#STREAM##\nQvapi-Status-Code: 0\n';

let restore: () => void = () => undefined;
afterEach(() => restore());

function open(props: Partial<RemovalDialogProps>, answer: FakeAnswer = { data: DONE }) {
  const fake = installFakeNodes(() => answer);
  restore = fake.restore;
  const onReload = vi.fn();
  const view = renderWithApp(
    <RemovalDialog open actionType="Unextend" onCancel={() => undefined} onReload={onReload} {...props} />,
    cluster(),
  );
  return { ...view, fake, onReload };
}

const byId = (id: string) => document.getElementById(id) as HTMLElement;
const disabled = (id: string) => (byId(id) as HTMLButtonElement).disabled;

async function pick(selectId: string, option: string) {
  fireEvent.mouseDown(byId(selectId));
  await act(async () => {
    fireEvent.click(await screen.findByRole('option', { name: option }));
  });
}

async function options(selectId: string) {
  fireEvent.mouseDown(byId(selectId));
  const names = (await screen.findAllByRole('option')).map((option) => option.textContent);
  fireEvent.keyDown(document.activeElement as Element, { key: 'Escape' });
  return names;
}

// Menus of MUI selects are slow to draw in jsdom on a loaded machine.
describe('Unextend dialog', { timeout: 60000 }, () => {
  it.each([
    ['a root', 'app'],
    ['a child', 'fs'],
  ])('opened from %s of a one-root group goes to Confirm, sends the group and reloads once', async (_name, tag) => {
    const { fake, onReload } = open({ server: 'n2', tag });
    expect(byId('Unextend_2_DialogCONFIRMContent')).not.toBeNull();
    expect(disabled('Unextend_BackButton')).toBe(true);
    expect(byId('actionConfirmResources').textContent).toBe('app');
    fireEvent.click(byId('Unextend_ExecuteButton'));
    await waitFor(() => expect(byId('actionResultSuccess')).not.toBeNull());
    expect(fake.sent[0]).toMatchObject({ method: 'POST', node: 'n2', path: '/resource/app/unextend', body: { hierarchy_roots: ['app'] } });
    expect(screen.getByText('app was unextended from n2.')).toBeTruthy();
    expect(onReload).toHaveBeenCalledTimes(1);
  });

  it('opened inside a two-root group stays on Select with the warning, which Confirm clears', async () => {
    const { fake } = open({ server: 'n1', tag: 'shared' });
    expect(byId('Unextend_1_DialogSELECTContent')).not.toBeNull();
    const warning = byId('UnextendUnextendMultipleRootsAlert');
    expect(warning.textContent).toContain('shared belongs to a hierarchy with more than one root resource');
    expect(byId('UnextendMultipleRootsGroup').textContent).toBe('rep-a,rep-b');
    fireEvent.click(byId('Unextend_ConfirmButton'));
    expect(byId('UnextendUnextendMultipleRootsAlert')).toBeNull();
    fireEvent.click(byId('Unextend_BackButton'));
    expect(byId('UnextendUnextendMultipleRootsAlert')).toBeNull();
    fireEvent.click(byId('Unextend_ConfirmButton'));
    fireEvent.click(byId('Unextend_ExecuteButton'));
    await waitFor(() => expect(byId('actionResultSuccess')).not.toBeNull());
    expect(fake.sent[0]).toMatchObject({ path: '/resource/rep-a/unextend', body: { hierarchy_roots: ['rep-a', 'rep-b'] } });
  });

  it('encodes a tag with "/" in the unextend path', async () => {
    const { fake } = open({ server: 'n1', tag: 'nfs-/home' });
    fireEvent.click(byId('Unextend_ExecuteButton'));
    await waitFor(() => expect(byId('actionResultSuccess')).not.toBeNull());
    expect(fake.sent[0]).toMatchObject({ path: '/resource/nfs-%3Ahome/unextend', body: { hierarchy_roots: ['nfs-/home'] } });
  });

  it('shows the node\'s refusal under the failure text', async () => {
    const refusal = '"app" is in service on n2; take it out of service first.';
    const { onReload } = open({ server: 'n2', tag: 'app' }, { status: 409, data: { message: refusal } });
    fireEvent.click(byId('Unextend_ExecuteButton'));
    await waitFor(() => expect(byId('actionResultError')).not.toBeNull());
    expect(screen.getByText('Failed to unextend app from n2.')).toBeTruthy();
    expect(byId('actionResultDetail').textContent).toBe(refusal);
    expect(onReload).toHaveBeenCalledTimes(1);
  });

  it('from the operations menu offers the groups of the chosen server and carries the choice across', async () => {
    open({});
    expect(await options('actionResourceSelect')).toEqual(['rep-a,rep-b', 'nfs-/home']);
    await pick('actionResourceSelect', 'rep-a,rep-b');
    await pick('actionServerSelect', 'n2');
    expect(byId('actionResourceSelect').textContent).toBe('rep-a-2,rep-b');
    await pick('actionServerSelect', 'n3');
    expect(byId('actionSelectError').textContent).toBe('There is no resource hierarchy on n3 that can be unextended.');
    expect(disabled('Unextend_ConfirmButton')).toBe(true);
  });

  it('from a hierarchy row offers only the servers where it can be unextended', () => {
    open({ tag: 'app' });
    // Only n2 holds app out of service: straight to Confirm.
    expect(byId('actionConfirmServer').textContent).toBe('n2');
    expect(disabled('Unextend_BackButton')).toBe(true);
  });
});

describe('Delete Resource dialog', { timeout: 60000 }, () => {
  it('opened from a one-root hierarchy goes to Confirm with its root and deletes it', async () => {
    const { fake } = open({ actionType: 'DeleteResource', server: 'n1', tag: 'fs' });
    expect(byId('DeleteResource_2_DialogCONFIRMContent')).not.toBeNull();
    expect(disabled('DeleteResource_BackButton')).toBe(true);
    fireEvent.click(byId('DeleteResource_ExecuteButton'));
    await waitFor(() => expect(byId('actionResultSuccess')).not.toBeNull());
    expect(fake.sent[0]).toMatchObject({ method: 'POST', node: 'n1', path: '/resource-hierarchy/delete', body: { roots: ['app'] } });
    expect(screen.getByText('app was deleted from n1.')).toBeTruthy();
    expect(byId('ContentEventMessage').textContent).toContain('deleting');
  });

  it('opened inside a two-root hierarchy offers only its roots, none selected', async () => {
    open({ actionType: 'DeleteResource', server: 'n1', tag: 'shared' });
    expect(byId('DeleteResource_1_DialogSELECTContent')).not.toBeNull();
    expect(disabled('DeleteResource_ConfirmButton')).toBe(true);
    expect(await options('actionResourceSelect')).toEqual(['rep-a', 'rep-b']);
  });

  it('from the operations menu offers every root of the server chosen', async () => {
    const { fake } = open({ actionType: 'DeleteResource' });
    await pick('actionServerSelect', 'n2');
    expect(await options('actionResourceSelect')).toEqual(['app', 'rep-a-2', 'rep-b', 'nfs-/home']);
    fireEvent.mouseDown(byId('actionResourceSelect'));
    fireEvent.click(await screen.findByRole('option', { name: 'rep-b' }));
    fireEvent.click(await screen.findByRole('option', { name: 'app' }));
    fireEvent.keyDown(document.activeElement as Element, { key: 'Escape' });
    fireEvent.click(byId('DeleteResource_ConfirmButton'));
    // The selected tags keep the order they were picked in, as In/Out of Service does.
    expect(byId('actionConfirmResources').textContent).toBe('rep-bapp');
    fireEvent.click(byId('DeleteResource_ExecuteButton'));
    await waitFor(() => expect(byId('actionResultSuccess')).not.toBeNull());
    expect(fake.sent[0]).toMatchObject({ node: 'n2', body: { roots: ['rep-b', 'app'] } });
    expect(screen.getByText('rep-b, app was deleted from n2.')).toBeTruthy();
  });
});

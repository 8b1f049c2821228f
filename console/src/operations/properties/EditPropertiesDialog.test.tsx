import '../test/jsdomDialogs';
import { fireEvent, screen, waitFor, within } from '@testing-library/react';
import { fetchQVInfo } from '../../core/store/qv/qvThunks';
import { SOLO_EDITION_NAME } from '../../core/store/qv/qvSelectors';
import { installFakeNodes } from '../../test/fakeNodes';
import { renderWithApp } from '../../test/renderWithApp';
import { twoServerCluster } from '../test/clusterFixture';
import { EditPropertiesDialog, type EditPropertiesDialogProps } from './EditPropertiesDialog';

let restore: () => void = () => undefined;
afterEach(() => restore());

/** Nodes answering the property record (switchback INTELLIGENT), the kit list and updates. */
function open(props: Partial<EditPropertiesDialogProps>, { solo = false } = {}) {
  const fake = installFakeNodes(({ method, path, node }) => {
    if (method === 'GET' && path.startsWith('/resource/')) {
      const tag = decodeURIComponent(path.slice('/resource/'.length).split('?')[0]).replace(/:/g, '/');
      return { data: { tag, state: 'ISP', application: 'gen', resource: 'app', switchback: 'INTELLIGENT' } };
    }
    if (path === '/qdb/typ') return { data: { types: [{ application: 'gen', resource: 'app', kit_name: 'Generic Application' }] } };
    if (method === 'PATCH') return { data: { message: `Property switchback of "${path.split('/')[2]}" updated on ${node}.` } };
    return undefined;
  });
  restore = fake.restore;
  const store = twoServerCluster();
  if (solo) store.dispatch(fetchQVInfo.fulfilled({ qvname: SOLO_EDITION_NAME }, 'fixture', 'n1'));
  const onReload = vi.fn();
  const onCancel = vi.fn();
  const view = renderWithApp(<EditPropertiesDialog open onCancel={onCancel} onReload={onReload} {...props} />, store);
  return { ...view, fake, onReload, onCancel };
}

const byId = (id: string) => document.getElementById(id) as HTMLElement;
const pick = (select: string, option: string) => {
  fireEvent.mouseDown(byId(select));
  fireEvent.click(screen.getByRole('option', { name: option }));
};
const disabled = (id: string) => (byId(id) as HTMLButtonElement).disabled;

describe('edit properties dialog', () => {
  it.each([
    ['a resource cell (server and tag)', { server: 'n2', resource: 'app-web' }, 'EDIT'],
    ['a row held on one server', { resource: 'rep-a' }, 'EDIT'],
    ['a row held on two servers', { resource: 'app-web' }, 'SELECT'],
    ['the operations menu', {}, 'SELECT'],
  ])('opened from %s starts on %s', async (_from, props, step) => {
    open(props);
    const index = step === 'EDIT' ? 2 : 1;
    await waitFor(() => expect(byId(`EditProperties_${index}_Dialog${step}Content`)).not.toBeNull());
  });

  it('changes the switchback type of the resource, lists the result with its label and reloads', async () => {
    const { fake, onReload } = open({ server: 'n2', resource: 'app-web' });
    // The form's code loads on first use, which takes a while on a busy machine.
    await waitFor(() => expect(byId('switchbackSelector')).not.toBeNull(), { timeout: 10000 });
    expect(byId('EditProperties_SelectedARK').textContent).toBe('Recovery Kit: Generic Application');
    await waitFor(() => expect(disabled('EditProperties_ExecuteButton')).toBe(false));
    fireEvent.click(within(byId('switchbackSelector')).getByText('AUTOMATIC'));
    fireEvent.click(byId('EditProperties_ExecuteButton'));
    await waitFor(() => expect(byId('editPropertiesResultSuccess')).not.toBeNull());
    expect(fake.sent.filter((r) => r.method === 'PATCH').map((r) => [r.node, r.path, r.body])).toEqual([
      ['n2', '/resource/app-web/property/switchback', { switchback: 'AUTOMATIC' }],
    ]);
    expect(screen.getByText('Property switchback of "app-web" updated on n2.')).toBeTruthy();
    const row = document.querySelector('.propertyValueRow[data-property="switchback"]') as HTMLElement;
    expect(row.textContent).toBe('Switchback Type"AUTOMATIC"');
    expect(onReload).toHaveBeenCalledTimes(1);
  });

  it('on Select keeps the equivalent on another server, and nothing where there is none', async () => {
    const { fake } = open({});
    await waitFor(() => expect(byId('editPropertiesServerSelect').textContent).toBe('n1'));
    pick('editPropertiesResourceSelect', 'ip-web');
    pick('editPropertiesServerSelect', 'n2');
    expect(byId('editPropertiesResourceSelect').textContent).toBe('ip-web-2');
    fireEvent.click(byId('EditProperties_NextButton'));
    await waitFor(() => expect(fake.sent.some((r) => r.path === '/resource/ip-web-2?kit_properties=all' && r.node === 'n2')).toBe(true));

    fireEvent.click(byId('EditProperties_BackButton'));
    pick('editPropertiesServerSelect', 'n1');
    pick('editPropertiesResourceSelect', 'rep-a');
    pick('editPropertiesServerSelect', 'n2');
    expect(byId('noValidEditableResource')).not.toBeNull();
    expect(disabled('EditProperties_NextButton')).toBe(true);
  });

  it('offers nothing to edit on the single-server edition', async () => {
    open({ server: 'n1', resource: 'app-web' }, { solo: true });
    await waitFor(() => expect(byId('noEditableProperties')).not.toBeNull(), { timeout: 10000 });
    expect(disabled('EditProperties_ExecuteButton')).toBe(true);
  });
});

import '../test/jsdomDialogs';
import { fireEvent, screen, waitFor } from '@testing-library/react';
import { installFakeNodes, type FakeAnswer } from '../../test/fakeNodes';
import { renderWithApp } from '../../test/renderWithApp';
import { twoServerCluster } from '../test/clusterFixture';
import { ReorderPrioritiesDialog } from './ReorderPrioritiesDialog';

let restore: () => void = () => undefined;
afterEach(() => restore());

const ROWS = [
  { server: 'n1', priority: 1, tag: 'app-web' },
  { server: 'n2', priority: 10, tag: 'app-web' },
];

function open(answer: FakeAnswer) {
  const fake = installFakeNodes(() => answer);
  restore = fake.restore;
  const onReload = vi.fn();
  const view = renderWithApp(
    <ReorderPrioritiesDialog open server="n1" resource="app-web" properties={ROWS} onCancel={vi.fn()} onReload={onReload} />,
    twoServerCluster(),
  );
  return { ...view, fake, onReload };
}

const byId = (id: string) => document.getElementById(id) as HTMLInputElement;
const type = (server: string, text: string) => fireEvent.change(byId(`reorderPriority-${server}`), { target: { value: text } });
const executeDisabled = () => (byId('ReorderPriority_ExecuteButton') as unknown as HTMLButtonElement).disabled;

describe('reorder priorities dialog', () => {
  it('checks the rows as they are typed and enables Execute only for a valid change', () => {
    open({ data: '' });
    expect(executeDisabled()).toBe(true);
    type('n1', '10');
    expect(screen.getAllByText('This priority is used by another server.')).toHaveLength(2);
    expect(executeDisabled()).toBe(true);
    type('n1', '1000');
    expect(byId('reorderPriorityError-n1').textContent).toBe('Enter a priority from 1 to 999.');
    type('n1', '12a');
    expect(byId('reorderPriority-n1').value).toBe('12');
    expect(executeDisabled()).toBe(false);
    type('n1', '1');
    expect(executeDisabled()).toBe(true);
  });

  it('sends every server with its priority, shows the output and reloads once', async () => {
    const { fake, onReload } = open({ data: 'n2: priority of "app-web" set to 5\n##END#QV#STREAM##\nQvapi-Status-Code: 0\n' });
    type('n2', '5');
    type('n1', '7');
    fireEvent.click(byId('ReorderPriority_ExecuteButton'));
    await waitFor(() => expect(byId('reorderResultSuccess')).not.toBeNull());
    expect(fake.sent.map((r) => [r.method, r.node, r.path, r.body])).toEqual([
      ['POST', 'n1', '/resource/app-web/reorder-priorities', { priorities: { n1: 7, n2: 5 } }],
    ]);
    expect(byId('ContentEventMessage').textContent).toContain('set to 5');
    expect(screen.getByText('The priorities of app-web were changed.')).toBeTruthy();
    expect(onReload).toHaveBeenCalledTimes(1);
  });

  it('shows why the node refused, without an error notification', async () => {
    const { store } = open({ status: 400, data: { message: 'n2 does not hold app-web.' } });
    type('n2', '5');
    fireEvent.click(byId('ReorderPriority_ExecuteButton'));
    await waitFor(() => expect(byId('reorderResultFailed')).not.toBeNull());
    expect(byId('ContentEventMessage').textContent).toContain('n2 does not hold app-web.');
    expect(store.getState().notifications.error).toEqual([]);
    expect((byId('ReorderPriority_CloseButton') as unknown as HTMLButtonElement).disabled).toBe(false);
  });
});

import '../../test/jsdomDialogs';
import { act, fireEvent, screen, waitFor } from '@testing-library/react';
import { useState } from 'react';
import { installFakeNodes } from '../../../test/fakeNodes';
import { renderWithApp } from '../../../test/renderWithApp';
import { twoServerCluster } from '../../test/clusterFixture';
import { InOutServiceDialog, type InOutServiceDialogProps } from './InOutServiceDialog';

let restore: () => void = () => undefined;
afterEach(() => restore());

function open(props: Partial<InOutServiceDialogProps>, answer = 'start\nrunning\n##END#QV#STREAM##\nQvapi-Status-Code: 0\n') {
  const fake = installFakeNodes(() => ({ data: answer }));
  restore = fake.restore;
  const onCancel = vi.fn();
  const onReload = vi.fn();
  const view = renderWithApp(
    <InOutServiceDialog open actionType="InService" onCancel={onCancel} onReload={onReload} {...props} />,
    twoServerCluster(),
  );
  return { ...view, fake, onCancel, onReload };
}

const byId = (id: string) => document.getElementById(id) as HTMLElement;
const buttonDisabled = (id: string) => (byId(id) as HTMLButtonElement).disabled;

describe('In Service dialog', () => {
  it('opens from a resource cell on Confirm with Back disabled, runs, and reloads once', async () => {
    const { fake, onReload, store } = open({ server: 'n2', tag: 'app-web' });
    expect(byId('InService_2_DialogCONFIRMContent')).not.toBeNull();
    expect(buttonDisabled('InService_BackButton')).toBe(true);
    fireEvent.click(byId('InService_ExecuteButton'));
    await waitFor(() => expect(byId('InService_4_DialogRESULTContent')).not.toBeNull());
    expect(fake.sent[0]).toMatchObject({ method: 'POST', path: '/resource/restore', node: 'n2', body: { tags: ['app-web'] } });
    expect(byId('actionResultSuccess')).not.toBeNull();
    expect(screen.getByText('app-web was brought in service on n2.')).toBeTruthy();
    const shown = byId('ContentEventMessage').textContent ?? '';
    expect(shown).toContain('running');
    expect(shown).not.toContain('Qvapi-');
    expect(shown).not.toContain('##END#QV#STREAM##');
    expect(onReload).toHaveBeenCalledTimes(1);
    expect(store.getState().qv.ResourceActions.status).toBe('SUCCESS');
  });

  it('keeps its entry mode when the host forgets the cell while the dialog is open', () => {
    function Host() {
      const [cell, setCell] = useState<{ server?: string; tag?: string }>({ server: 'n2', tag: 'app-web' });
      return (
        <>
          <button type="button" onClick={() => setCell({})}>forget</button>
          <InOutServiceDialog open actionType="InService" {...cell} onCancel={() => undefined} onReload={() => undefined} />
        </>
      );
    }
    renderWithApp(<Host />, twoServerCluster());
    expect(byId('InService_2_DialogCONFIRMContent')).not.toBeNull();
    fireEvent.click(screen.getByText('forget', { ignore: false }));
    expect(byId('InService_2_DialogCONFIRMContent')).not.toBeNull();
    expect(byId('actionConfirmServer').textContent).toBe('n2');
  });

  it('ends in the error alert when the status line is not zero or missing', async () => {
    open({ server: 'n2', tag: 'app-web' }, 'start\nbroken');
    fireEvent.click(byId('InService_ExecuteButton'));
    await waitFor(() => expect(byId('actionResultError')).not.toBeNull());
    expect(screen.getByText('Failed to bring app-web in service on n2.')).toBeTruthy();
  });

  it('offers from a hierarchy row only the server where the equivalent is out of service', () => {
    open({ tag: 'app-web' });
    // One server offered: straight to Confirm, Back disabled.
    expect(byId('actionConfirmServer').textContent).toBe('n2');
    expect(buttonDisabled('InService_BackButton')).toBe(true);
  });

  it('from the operations menu chooses the first server and warns when it has nothing to offer', async () => {
    open({ actionType: 'OutOfService' });
    expect(byId('OutOfService_1_DialogSELECTContent')).not.toBeNull();
    expect(buttonDisabled('OutOfService_ConfirmButton')).toBe(true);
    // n1 has resources in service; switch to n2, which has none.
    fireEvent.mouseDown(byId('actionServerSelect'));
    await act(async () => {
      fireEvent.click(await screen.findByRole('option', { name: 'n2' }));
    });
    expect(byId('actionSelectError').textContent).toBe('There is no in-service resource on n2.');
    expect(buttonDisabled('OutOfService_ConfirmButton')).toBe(true);
  });

  it('sends the tags in the order they were picked, the first picked as the resource', { timeout: 30000 }, async () => {
    const { fake } = open({});
    fireEvent.mouseDown(byId('actionResourceSelect'));
    // Picked against the list order (rep-a, rep-b, fs-shared).
    fireEvent.click(await screen.findByRole('option', { name: 'fs-shared' }));
    fireEvent.click(await screen.findByRole('option', { name: 'rep-a' }));
    fireEvent.keyDown(document.activeElement as Element, { key: 'Escape' });
    fireEvent.click(byId('InService_ConfirmButton'));
    fireEvent.click(byId('InService_ExecuteButton'));
    await waitFor(() => expect(byId('InService_4_DialogRESULTContent')).not.toBeNull());
    expect(fake.sent[0]).toMatchObject({ path: '/resource/restore', node: 'n1', body: { tags: ['fs-shared', 'rep-a'] } });
  });

  it('shows one multiple-root warning for two tags of the same two-root hierarchy', async () => {
    open({});
    fireEvent.mouseDown(byId('actionResourceSelect'));
    fireEvent.click(await screen.findByRole('option', { name: 'rep-a' }));
    fireEvent.click(await screen.findByRole('option', { name: 'fs-shared' }));
    fireEvent.keyDown(document.activeElement as Element, { key: 'Escape' });
    fireEvent.click(byId('InService_ConfirmButton'));
    expect(document.querySelectorAll('.multipleRootWarning')).toHaveLength(1);
    expect(document.querySelector('.multipleRootWarning')?.textContent).toContain('rep-b');
  });
});

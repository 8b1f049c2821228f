// A dialog fetched on first opening: a failed fetch is reported and closes it, the page stays,
// and the next opening fetches again.
import { act, waitFor } from '@testing-library/react';
import { useState } from 'react';
import { renderWithApp } from '../../../test/renderWithApp';
import { OnceOpened } from './OnceOpened';
import { lazyDialog } from './LazyDialog';

interface ProbeProps {
  open: boolean;
  server?: string;
  onCancel: () => void;
}

function ProbeDialog({ open, server }: ProbeProps) {
  return open ? <div id="probeDialog">{server}</div> : null;
}

let online = false;
const load = vi.fn(async () => {
  if (!online) throw new TypeError('Failed to fetch dynamically imported module');
  return { ProbeDialog };
});
const FetchedProbe = lazyDialog(load, (m) => m.ProbeDialog);

let setOpen: (open: boolean) => void = () => undefined;
function Page() {
  const [open, changeOpen] = useState(false);
  setOpen = changeOpen;
  return (
    <>
      <p id="pageContent">grid</p>
      <OnceOpened open={open}>
        <FetchedProbe open={open} server="node2" onCancel={() => changeOpen(false)} />
      </OnceOpened>
    </>
  );
}

beforeEach(() => {
  // React reports the caught failure on the console as well.
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
});
afterEach(() => vi.restoreAllMocks());

it('reports a failed fetch, closes, keeps the page, and fetches again at the next opening', async () => {
  const { store } = renderWithApp(<Page />);
  act(() => setOpen(true));
  await waitFor(() => expect(store.getState().notifications.error).toHaveLength(1));
  expect(store.getState().notifications.error[0]).toMatchObject({ name: 'LoadDialogFailed', node: 'node2' });
  expect(document.getElementById('pageContent')).not.toBeNull();
  expect(document.getElementById('probeDialog')).toBeNull();
  const failedFetches = load.mock.calls.length;

  online = true;
  act(() => setOpen(true));
  await waitFor(() => expect(document.getElementById('probeDialog')?.textContent).toBe('node2'));
  expect(load).toHaveBeenCalledTimes(failedFetches + 1);
});

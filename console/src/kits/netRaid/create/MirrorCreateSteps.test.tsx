import { act, configure, fireEvent, screen, waitFor } from '@testing-library/react';
import { uiActions } from '../../../core/shell/uiSlice';
import { createAppStore } from '../../../core/store/store';
import { createChoicesSelector, createFormValueSelector } from '../../../operations/kitform/accessors';
import { CREATE_STEP } from '../../../operations/kitform/CreateStepButtons';
import { createFormActions } from '../../../operations/kitform/createFormSlice';
import { installFakeNodes } from '../../../test/fakeNodes';
import { renderWithApp } from '../../../test/renderWithApp';
import { setUpRequired } from '../mirrorCreate';
import { RequiredActions, RequiredStep } from './RequiredStep';

const BASE = '/resource-template/scsi/netraid/create/parameter/';
// Menus render slowly in jsdom on a loaded machine.
configure({ asyncUtilTimeout: 10000 });

let restore: () => void = () => undefined;
afterEach(() => restore());

async function choose(fieldId: string, option: string) {
  fireEvent.mouseDown(document.querySelector(`#${fieldId}`) as HTMLElement);
  await act(async () => {
    fireEvent.click(await screen.findByRole('option', { name: option }));
  });
}

const next = () => document.getElementById('createNextButton') as HTMLButtonElement;

async function renderRequired() {
  const store = createAppStore();
  store.dispatch(uiActions.setResourceCreateForm({ server: 'node1', activeStep: CREATE_STEP.REQUIRED }));
  store.dispatch(createFormActions.updateFormValueAndChoices(await setUpRequired({ formValue: {}, server: 'node1' })));
  store.dispatch(createFormActions.setInitialized({ required: 'INITIALIZED' }));
  renderWithApp(<><RequiredStep /><RequiredActions /></>, store);
  return store;
}

describe('mirror create: the required step', () => {
  it('empties the fields of the old type, shows a list that loaded empty as not found, and merges only the newest loads', async () => {
    let releaseOld: () => void = () => undefined;
    const oldAnswer = new Promise<void>((resolve) => { releaseOld = resolve; });
    const fake = installFakeNodes(({ path }) => {
      if (path.startsWith(`${BASE}mount_point/choices`)) return { data: { choices: [] } };
      // The bare mirror's disks answer late: by then the type has changed again.
      if (path === `${BASE}device/choices?hierarchy_type=Data Replication Resource`) return { data: { choices: ['/dev/old (1 GB)'] }, after: oldAnswer };
      if (path.startsWith(`${BASE}device/choices`)) return { data: { choices: ['/dev/sdb (20.0 GB)', '/dev/sdc (50.0 GB)'] } };
      if (path.startsWith(`${BASE}fs_type/choices`)) return { data: { choices: ['xfs', 'ext4'] } };
      if (path.startsWith(`${BASE}fs_type/default`)) return { data: { default: 'ext4' } };
      return undefined;
    });
    restore = fake.restore;
    const store = await renderRequired();
    const form = () => createFormValueSelector(store.getState());

    await choose('netraid_hierarchy_type', 'Replicate Existing File System');
    expect((await screen.findByText('No mounted file system that can be mirrored was found.')).id).toBe('netraid_mount_pointEmpty');
    expect(next().disabled).toBe(true);

    await choose('netraid_hierarchy_type', 'Data Replication Resource');
    await choose('netraid_hierarchy_type', 'Replicate New File System');
    await waitFor(() => expect(form().fs_type).toBe('ext4'));
    await waitFor(() => expect(createChoicesSelector(store.getState()).device).toHaveLength(2));
    await act(async () => releaseOld());
    await act(async () => oldAnswer);
    expect(createChoicesSelector(store.getState()).device).toEqual(['/dev/sdb (20.0 GB)', '/dev/sdc (50.0 GB)']);
    expect(screen.queryByText('No disk that can be mirrored was found.')).toBeNull();

    await choose('netraid_device', '/dev/sdc (50.0 GB)');
    expect(next().disabled).toBe(true);
    fireEvent.change(document.getElementById('netraid_mount_point') as HTMLInputElement, { target: { value: '/mnt/data' } });
    await waitFor(() => expect(next().disabled).toBe(false));
    expect(form()).toMatchObject({ hierarchy_type: 'Replicate New Filesystem', device: '/dev/sdc (50.0 GB)', mount_point: '/mnt/data', fs_type: 'ext4' });
  });
});

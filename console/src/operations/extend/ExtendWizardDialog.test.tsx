import '../test/jsdomDialogs';
import { fireEvent, screen, waitFor } from '@testing-library/react';
import { fetchCommpaths } from '../../core/store/qv/qvThunks';
import { GenAppDescriptor } from '../../kits/genApp';
import { clearKitRegistry, registerKit } from '../../kits/registry';
import { installFakeNodes, type FakeAnswer } from '../../test/fakeNodes';
import { renderWithApp } from '../../test/renderWithApp';
import { clusterStore } from '../test/clusterFixture';
import ExtendWizardDialog, { type ExtendResourceDialogProps } from './ExtendWizardDialog';

const END = '##END#QV#STREAM##';
const PRE = '/resource-template/gen/app/pre-extend/parameter';
const EXT = '/resource-template/gen/app/extend/parameter';

let restore: () => void = () => undefined;
beforeEach(() => registerKit(new GenAppDescriptor()));
afterEach(() => {
  restore();
  clearKitRegistry();
});

/** A node that answers every call of a generic application extend; `override` changes single answers. */
function extendNode(override: (method: string, path: string) => FakeAnswer | undefined = () => undefined) {
  return installFakeNodes(({ method, path }) => {
    const own = override(method, path);
    if (own) return own;
    if (path.startsWith(`${PRE}/template_priority/choices`)) return { data: { choices: [1, 2] } };
    if (path.startsWith(`${PRE}/target_priority/choices`)) return { data: { choices: [10, 11] } };
    if (path === `${PRE}/validate-all`) return { data: { is_valid: 'valid', message: '' } };
    if (method === 'POST' && path === '/resource') {
      return { data: `pre-extend checks\n${END}\nQvapi-Status-Code: 0\nQvapi-Resources-To-Extend: fs app\n` };
    }
    const tag = /template_tag=([^&]+)/.exec(path)?.[1];
    if (path.startsWith(`${EXT}/app_info/default`)) return { data: { default: tag === 'app' ? 'mode=ha' : '' } };
    if (path.startsWith(`${EXT}/tag/default`)) return { data: { default: tag } };
    if (path === `${EXT}/validate-all`) return { data: { is_valid: 'valid', message: '' } };
    if (method === 'POST' && path === '/resource-hierarchy') return { data: `extending\n${END}\nQvapi-Status-Code: 0\n` };
    return undefined;
  });
}

/** app (over fs) in service on n1; n2 and n3 hold nothing yet; n2 has a path to n1. */
function cluster() {
  const store = clusterStore({
    n1: [{ tag: 'app', state: 'ISP', children: ['fs'] }, { tag: 'fs', state: 'ISP', parents: ['app'] }],
    n2: [],
    n3: [],
  });
  store.dispatch(fetchCommpaths.fulfilled([{ sys: 'n1', state: 'ALIVE' }], 'fixture', 'n2'));
  return store;
}

function open(props: Partial<ExtendResourceDialogProps> = {}, store = cluster()) {
  const handleReload = vi.fn();
  const handleDialogCancel = vi.fn();
  const view = renderWithApp(
    <ExtendWizardDialog open server="n1" resource="app" handleDialogCancel={handleDialogCancel} handleReload={handleReload} {...props} />,
    store,
  );
  return { ...view, handleReload, handleDialogCancel };
}

const byId = (id: string) => document.getElementById(id) as HTMLElement;
const disabled = (id: string) => (byId(id) as HTMLButtonElement).disabled;
const inputOf = (id: string) => byId(id) as HTMLInputElement;

async function readySelect() {
  await waitFor(() => expect(inputOf('extendTargetPriority').value).toBe('10'));
  await waitFor(() => expect(disabled('extendNextButton')).toBe(false));
}

describe('extend wizard', () => {
  it('extends a hierarchy from a resource cell: pre-extend, kit forms, one request children first, one reload', async () => {
    const fake = extendNode();
    restore = fake.restore;
    const { handleReload } = open();
    await readySelect();
    expect(byId('extendTemplateServerFixed').textContent).toBe('n1');
    expect(byId('extendTemplateResourceFixed').textContent).toBe('app');
    expect(inputOf('extendTemplatePriority').value).toBe('1');

    fireEvent.click(byId('extendNextButton'));
    await waitFor(() => expect(byId('extendPreExtendSuccess')).not.toBeNull());
    expect(byId('ContentEventMessage').textContent).toContain('pre-extend checks');

    fireEvent.click(byId('extendNextButton'));
    await waitFor(() => expect(byId('extendAdvancedStep')).not.toBeNull());
    const sections = [...document.querySelectorAll<HTMLElement>('.extendResourceSection')].map((s) => s.dataset.tag);
    expect(sections).toEqual(['app', 'fs']);
    expect(inputOf('genAppExtend-app-app_info').value).toBe('mode=ha');
    fireEvent.change(inputOf('genAppExtend-fs-tag'), { target: { value: ' fs-2 ' } });

    fireEvent.click(byId('extendNextButton'));
    await waitFor(() => expect(byId('extendConfirmStep')).not.toBeNull());
    expect(byId('extendConfirmTemplateResource').textContent).toBe('app, fs');

    fireEvent.click(byId('extendExecuteButton'));
    await waitFor(() => expect(byId('extendResultSuccess')).not.toBeNull());
    expect(screen.getByText('app was extended from n1 to n2.')).toBeTruthy();
    const extend = fake.sent.find((r) => r.path === '/resource-hierarchy');
    expect(extend?.node).toBe('n2');
    expect(extend?.body).toEqual({
      action: 'extend', validate_parameters: false,
      hierarchy_template: {
        template_sys: 'n1', switchback: 'INTELLIGENT', template_priority: 1, target_priority: 10,
        resource_templates: [{ template_tag: 'fs', tag: 'fs-2' }, { template_tag: 'app', tag: 'app', app_info: 'mode=ha' }],
      },
    });
    expect(fake.sent.every((r) => r.node === 'n2')).toBe(true);
    await waitFor(() => expect(handleReload).toHaveBeenCalledTimes(1));
    // Opened from a resource cell, a success leaves only "to another server" (n3 remains).
    expect(disabled('extendAnotherResourceButton')).toBe(true);
    expect(disabled('extendToAnotherServerButton')).toBe(false);
  }, 30_000);

  it('stops on Select without a communication path between the two servers', async () => {
    restore = extendNode().restore;
    const store = cluster();
    store.dispatch(fetchCommpaths.fulfilled([], 'fixture', 'n2'));
    open({}, store);
    await readySelect();
    fireEvent.click(byId('extendNextButton'));
    await waitFor(() => expect(byId('extendTargetServerError').textContent).toBe('There is no communication path between n1 and n2.'));
    expect(byId('extendSelectStep')).not.toBeNull();
    expect(disabled('extendNextButton')).toBe(true);
  });

  it('checks the target priority at once: out of range and equal to the template disable Next', async () => {
    restore = extendNode().restore;
    open();
    await readySelect();
    const type = (value: string) => fireEvent.change(inputOf('extendTargetPriority'), { target: { value } });
    type('1000');
    expect(byId('extendTargetPriorityError').textContent).toBe('Enter a priority from 1 to 999.');
    expect(disabled('extendNextButton')).toBe(true);
    type('1');
    expect(byId('extendTargetPriorityError').textContent).toBe('Template Priority and Target Priority must differ.');
    type('999');
    expect(byId('extendTargetPriorityError')).toBeNull();
    expect(disabled('extendNextButton')).toBe(false);
  });

  it('shows the node\'s refusal of the priorities on Select and stays there', async () => {
    restore = extendNode((_method, path) => (path === `${PRE}/validate-all`
      ? { status: 400, data: { is_valid: 'invalid', message: 'refused', parameters: { target_priority: { is_valid: 'invalid', message: 'Priority 10 is in use' } } } }
      : undefined)).restore;
    open();
    await readySelect();
    fireEvent.click(byId('extendNextButton'));
    await waitFor(() => expect(byId('extendPreExtendError').textContent).toContain('target_priority: Priority 10 is in use'));
    expect(byId('extendSelectStep')).not.toBeNull();
  });

  it('keeps Next disabled after a failed pre-extend and asks before closing a failed extend', async () => {
    restore = extendNode((method, path) => (method === 'POST' && path === '/resource'
      ? { data: `checks failed\n${END}\nQvapi-Status-Code: 1\n` } : undefined)).restore;
    const { handleDialogCancel } = open();
    await readySelect();
    fireEvent.click(byId('extendNextButton'));
    await waitFor(() => expect(byId('extendPreExtendFailed')).not.toBeNull());
    expect(disabled('extendNextButton')).toBe(true);
    fireEvent.click(byId('extendCancelButton'));
    expect(byId('extendCancelConfirmation')).not.toBeNull();
    fireEvent.click(byId('extendBackToEditingButton'));
    expect(byId('extendPreExtendFailed')).not.toBeNull();
    fireEvent.click(byId('extendCancelButton'));
    fireEvent.click(byId('extendExitEditingButton'));
    expect(handleDialogCancel).toHaveBeenCalledTimes(1);
  });

  it('from the operations menu offers every signed-in server and its extendable resources', async () => {
    restore = extendNode().restore;
    open({ server: undefined, resource: undefined });
    await readySelect();
    expect(inputOf('extendTemplateServer').closest('.MuiInputBase-root')?.textContent).toContain('n1');
    expect(byId('extendTemplateResource')).not.toBeNull();
  });

  it('refetches the target default 500 ms after the template priority changes, and the untouched target follows', async () => {
    const fake = extendNode((_method, path) => (path.includes('target_priority/choices') && path.endsWith('template_priority=5')
      ? { data: { choices: [6, 7] } } : undefined));
    restore = fake.restore;
    open();
    await readySelect();
    fireEvent.change(inputOf('extendTemplatePriority'), { target: { value: '5' } });
    expect(inputOf('extendTemplatePriority').value).toBe('5');
    await waitFor(() => expect(inputOf('extendTargetPriority').value).toBe('6'));
    expect(fake.sent.filter((r) => r.path.endsWith('template_priority=5'))).toHaveLength(1);
  });

  it('keeps the template priority fixed once the hierarchy has been extended somewhere', async () => {
    restore = extendNode().restore;
    const store = clusterStore({
      n1: [{ tag: 'app', state: 'ISP', children: ['fs'] }, { tag: 'fs', state: 'ISP', parents: ['app'], eq: { n3: 'fs' } }],
      n2: [],
      n3: [{ tag: 'fs', state: 'OSU', eq: { n1: 'fs' } }],
    });
    store.dispatch(fetchCommpaths.fulfilled([{ sys: 'n1', state: 'ALIVE' }], 'fixture', 'n2'));
    open({}, store);
    await readySelect();
    expect(inputOf('extendTemplatePriority').disabled).toBe(true);
  });

  it('marks equal target tags on both resources, and editing one clears both', async () => {
    restore = extendNode((_method, path) => (path.startsWith(`${EXT}/tag/default`) ? { data: { default: 'same' } } : undefined)).restore;
    open();
    await readySelect();
    fireEvent.click(byId('extendNextButton'));
    await waitFor(() => expect(byId('extendPreExtendSuccess')).not.toBeNull());
    fireEvent.click(byId('extendNextButton'));
    await waitFor(() => expect(byId('extendAdvancedStep')).not.toBeNull());
    fireEvent.click(byId('extendNextButton'));
    await waitFor(() => expect(document.querySelectorAll('.extendResourceSection[data-error="true"]')).toHaveLength(2));
    expect(disabled('extendNextButton')).toBe(true);
    fireEvent.change(inputOf('genAppExtend-fs-tag'), { target: { value: 'fs-2' } });
    expect(document.querySelectorAll('.extendResourceSection[data-error="true"]')).toHaveLength(0);
    expect(disabled('extendNextButton')).toBe(false);
  }, 30_000);

  it('warns about several roots until Next is first pressed', async () => {
    restore = extendNode((method, path) => (method === 'POST' && path === '/resource'
      ? { data: `ok\n${END}\nQvapi-Status-Code: 0\nQvapi-Resources-To-Extend: a b shared\n` } : undefined)).restore;
    const store = clusterStore({
      n1: [
        { tag: 'a', state: 'ISP', children: ['shared'] }, { tag: 'b', state: 'ISP', children: ['shared'] },
        { tag: 'shared', state: 'ISP', parents: ['a', 'b'] },
      ],
      n2: [],
    });
    store.dispatch(fetchCommpaths.fulfilled([{ sys: 'n1', state: 'ALIVE' }], 'fixture', 'n2'));
    open({ resource: 'a' }, store);
    await readySelect();
    fireEvent.click(byId('extendNextButton'));
    await waitFor(() => expect(byId('extendPreExtendSuccess')).not.toBeNull());
    fireEvent.click(byId('extendNextButton'));
    await waitFor(() => expect(byId('extendMultipleRootsWarning')).not.toBeNull());
    expect(byId('extendMultipleRootsWarning').textContent).toContain('The hierarchy of a has several root resources: a, b.');
    fireEvent.click(byId('extendNextButton'));
    await waitFor(() => expect(byId('extendConfirmStep')).not.toBeNull());
    fireEvent.click(byId('extendBackButton'));
    expect(byId('extendMultipleRootsWarning')).toBeNull();
  }, 30_000);

  it('from a hierarchy row offers the servers where its equivalent can still be extended', async () => {
    restore = extendNode().restore;
    const store = clusterStore({
      n1: [{ tag: 'web', state: 'ISP', eq: { n2: 'web-2' } }],
      n2: [{ tag: 'web-2', state: 'ISU', eq: { n1: 'web' } }],
      n3: [],
    });
    store.dispatch(fetchCommpaths.fulfilled([{ sys: 'n1', state: 'ALIVE' }, { sys: 'n2', state: 'ALIVE' }], 'fixture', 'n3'));
    open({ server: undefined, resource: 'web' }, store);
    await readySelect();
    fireEvent.mouseDown(byId('extendTemplateServer'));
    const offered = [...document.querySelectorAll('[role="option"]')].map((o) => o.textContent);
    expect(offered).toEqual(['n1', 'n2']);
    fireEvent.click(screen.getByRole('option', { name: 'n2' }));
    await waitFor(() => expect(byId('extendTemplateResourceFixed').textContent).toBe('web-2'));
    expect(byId('extendTargetServer').textContent).toBe('n3');
  });
});

import { installFakeNodes, type FakeAnswer } from '../../test/fakeNodes';
import { BaseKitDescriptor } from '../../kits/BaseKitDescriptor';
import { clearKitRegistry, registerKit } from '../../kits/registry';
import { twoServerCluster } from '../test/clusterFixture';
import type { KitExtendComponents, KitExtendFormValue, KitExtendValidation } from '../kitform/types';
import { extendActions, extendStateSelector } from './extendSlice';
import {
  extendResource, getPriorityDefault, getUpdatedTargetPriority, preExtendResource, setDefaultKitExtendFormValues,
  updateFieldsKitExtendFormValue, validKitExtendForms, validatePreExtendResourceForm,
} from './extendThunks';

let restore: () => void = () => undefined;
afterEach(() => {
  restore();
  clearKitRegistry();
});

type Route = (path: string, body: unknown) => FakeAnswer | undefined;
function nodes(route: Route) {
  const fake = installFakeNodes(({ path, body }) => route(path, body));
  restore = fake.restore;
  return fake;
}

const PRE = '/resource-template/gen/app/pre-extend/parameter';
const priorities = { templateServer: 'n1', targetServer: 'n2', templateTag: 'rep-a', arkApp: 'gen', arkType: 'app' };
const form = (store: ReturnType<typeof twoServerCluster>) => extendStateSelector(store.getState()).extendFormValue;

const entry = (tag: string, fields: Partial<KitExtendFormValue> = {}): KitExtendFormValue =>
  ({ arkId: { arkApp: 'gen', arkType: 'app' }, templateTag: tag, errors: {}, targetTag: `${tag}-2`, ...fields });

/** The fixture's kit (gen/app) with the extend behaviour a test gives. */
function registerTestKit(advanced: Partial<KitExtendComponents['advanced']>) {
  class TestKit extends BaseKitDescriptor {
    getId() { return { arkApp: 'gen', arkType: 'app' }; }
    getKitExtendComponents(): KitExtendComponents {
      const base = super.getKitExtendComponents();
      return { ...base, advanced: { ...base.advanced, ...advanced } };
    }
  }
  registerKit(new TestKit());
}

describe('extend store: priorities', () => {
  it('takes the first free values as defaults, asking the target with the template default', async () => {
    const fake = nodes((path) => {
      if (path === `${PRE}/template_priority/choices?template_sys=n1&template_tag=rep-a`) return { data: { choices: [2, 3] } };
      if (path === `${PRE}/target_priority/choices?template_sys=n1&template_tag=rep-a&template_priority=2`) return { data: { choices: ['11', '12'] } };
      return undefined;
    });
    const store = twoServerCluster();
    await store.dispatch(getPriorityDefault(priorities));
    expect(form(store)).toMatchObject({
      templatePriority: 2, targetPriority: 11, defaults: { templatePriority: 2, targetPriority: 11 },
      choices: { templatePriority: [2, 3], targetPriority: [11, 12] },
    });
    expect(fake.sent.every((request) => request.node === 'n2')).toBe(true);
  });

  it('falls back to template 1 and target 0 when the node offers nothing', async () => {
    nodes(() => ({ data: { choices: [] } }));
    const store = twoServerCluster();
    await store.dispatch(getPriorityDefault(priorities));
    expect(form(store)).toMatchObject({ templatePriority: 1, targetPriority: 0 });
  });

  it('lets the target follow a new default only while the user has not changed it', async () => {
    nodes(() => ({ data: { choices: [20, 21] } }));
    const store = twoServerCluster();
    await store.dispatch(getUpdatedTargetPriority({ ...priorities, templatePriority: 5 }));
    expect(form(store)).toMatchObject({ targetPriority: 20, defaults: { targetPriority: 20 }, choices: { targetPriority: [20, 21] } });
    store.dispatch(extendActions.setExtendTargetPriority(7));
    nodes(() => ({ data: { choices: [30] } }));
    await store.dispatch(getUpdatedTargetPriority({ ...priorities, templatePriority: 6 }));
    expect(form(store)).toMatchObject({ targetPriority: 7, defaults: { targetPriority: 30 } });
  });

  it.each([
    ['a refusal (400) only clears the overall errors', { status: 400, data: { message: 'bad' } }, {}],
    ['another failure files an INIT error for the template tag', { status: 500, data: { message: 'boom' } },
      { 'rep-a': { node: 'n2', phase: 'INIT', subTitleId: 'CommonApiFailed', message: 'boom', statusCode: 500 } }],
  ])('priority defaults: %s', async (_case, answer, expected) => {
    nodes(() => answer);
    const store = twoServerCluster();
    store.dispatch(extendActions.setTagToOverallError({ old: { node: 'n2', phase: 'UPDATE', subTitleId: 'CommonApiFailed', message: 'x' } }));
    await store.dispatch(getPriorityDefault(priorities));
    expect(form(store).tagToOverallError).toEqual(expected);
    expect(form(store).templatePriority).toBe(1);
  });

  it('reports a resource without kit identity as unimplemented', async () => {
    nodes(() => undefined);
    const store = twoServerCluster();
    await store.dispatch(getPriorityDefault({ ...priorities, arkApp: undefined }));
    expect(form(store).tagToOverallError['rep-a'].message).toBe('Ark class is unimplemented: rep-a');
  });
});

describe('extend store: pre-extend', () => {
  const body = { template_sys: 'n1', template_tag: 'rep-a', template_priority: 1, target_priority: 10 };
  const validation = { server: 'n2', application: 'gen', resource: 'app', body };

  it('marks an invalid answer as failed with its message', async () => {
    const fake = nodes(() => ({ data: { is_valid: 'warning', message: 'priority 10 in use' } }));
    const store = twoServerCluster();
    await store.dispatch(validatePreExtendResourceForm(validation));
    expect(form(store)).toMatchObject({ actionStatus: 'FAILED', errorMessage: 'priority 10 in use' });
    expect(fake.sent[0]).toMatchObject({ method: 'POST', node: 'n2', path: `${PRE}/validate-all`, body });
  });

  it('turns the invalid parameters of a 400 answer into field errors and clears the output', async () => {
    nodes(() => ({ status: 400, data: { is_valid: 'invalid', message: 'no', parameters: {
      target_priority: { is_valid: 'invalid', message: 'PriorityInUse' }, template_priority: { is_valid: 'valid', message: '' },
      template_sys: { is_valid: 'invalid', message: '' },
    } } }));
    const store = twoServerCluster();
    store.dispatch(extendActions.setProgressEvent('old output'));
    await store.dispatch(validatePreExtendResourceForm(validation));
    expect(form(store).actionStatus).toBe('FAILED');
    expect(form(store).errors).toEqual({ target_priority: [{ id: 'PriorityInUse' }], template_sys: [{ id: 'UnknownError' }] });
    expect(extendStateSelector(store.getState()).progressEvent).toBe('');
  });

  it('streams the pre-extend output and reads the tags to extend from the trailer', async () => {
    const output = 'checking\n##END#QV#STREAM##\nQvapi-Status-Code: 0\nQvapi-Resources-To-Extend: rep-a fs-shared\n';
    const fake = nodes(() => ({ data: output }));
    const store = twoServerCluster();
    const result = await store.dispatch(preExtendResource({ server: 'n2', body }));
    expect(result.payload).toMatchObject({ status: 'SUCCESS', tags: ['rep-a', 'fs-shared'] });
    expect(form(store).actionStatus).toBe('SUCCESS');
    expect(extendStateSelector(store.getState()).progressEvent).toBe(output);
    expect(fake.sent[0]).toMatchObject({
      path: '/resource', node: 'n2', timeout: 3_600_000,
      body: { action: 'pre-extend', validate_parameters: false, resource_template: body },
    });
  });

  it('files a PRE_EXTEND error when the request itself fails', async () => {
    nodes(() => ({ fail: 'network' }));
    const store = twoServerCluster();
    await store.dispatch(preExtendResource({ server: 'n2', body }));
    expect(form(store)).toMatchObject({ actionStatus: 'FAILED', errorMessage: 'Error' });
    expect(form(store).tagToOverallError['rep-a']).toMatchObject({ phase: 'PRE_EXTEND', subTitleId: 'CommonApiFailed', node: 'n2' });
  });
});

describe('extend store: kit entries', () => {
  const defaultsArgument = (store: ReturnType<typeof twoServerCluster>) => ({
    templateServer: 'n1', templateTags: ['rep-a', 'fs-shared', 'rep-b'], targetServer: 'n2', allStatus: store.getState().qv.allStatus,
  });

  it('keeps the entries made before a failing default and files an INIT error for that tag', async () => {
    registerTestKit({
      createDefaultFormValue: async (_server, tag) => {
        if (tag === 'fs-shared') throw new Error('no default');
        return entry(tag);
      },
    });
    const store = twoServerCluster();
    await store.dispatch(setDefaultKitExtendFormValues(defaultsArgument(store)));
    expect(Object.keys(form(store).tagToKitFormValue)).toEqual(['rep-a']);
    expect(form(store).tagToOverallError).toEqual({ 'fs-shared': { node: 'n2', phase: 'INIT', subTitleId: 'CommonApiFailed', message: 'no default' } });
    expect(form(store).errorMessage).toBe('SomeError');
  });

  it('asks only the tags that have no entry yet', async () => {
    const asked: string[] = [];
    registerTestKit({ createDefaultFormValue: async (_server, tag) => { asked.push(tag); return entry(tag); } });
    const store = twoServerCluster();
    await store.dispatch(setDefaultKitExtendFormValues({ ...defaultsArgument(store), templateTags: ['rep-a'] }));
    await store.dispatch(setDefaultKitExtendFormValues(defaultsArgument(store)));
    expect(asked).toEqual(['rep-a', 'fs-shared', 'rep-b']);
  });

  it('merges related fields with their defaults and choices and drops the tag\'s overall error', async () => {
    registerTestKit({
      getUpdatedRelatedFields: async (_template, _target, _current, field) =>
        (field === 'netmask' ? { netmask: '255.0.0.0', defaults: { netmask: '255.0.0.0' }, choices: { netmask: ['255.0.0.0'] } } : undefined),
    });
    nodes(() => undefined);
    const store = twoServerCluster();
    store.dispatch(extendActions.setExtendTargetServer('n2'));
    await store.dispatch(setDefaultKitExtendFormValues.fulfilled({ 'rep-a': entry('rep-a', { defaults: { ip: '1' }, choices: { ip: ['1'] } }) }, 'x', {} as never));
    store.dispatch(extendActions.setTagToOverallError({ 'rep-a': { node: 'n2', phase: 'UPDATE', subTitleId: 'CommonApiFailed', message: 'x' } }));
    await store.dispatch(updateFieldsKitExtendFormValue({ templateTag: 'rep-a', updatedField: 'netmask' }));
    expect(form(store).tagToKitFormValue['rep-a']).toMatchObject({
      netmask: '255.0.0.0', defaults: { ip: '1', netmask: '255.0.0.0' }, choices: { ip: ['1'], netmask: ['255.0.0.0'] },
    });
    expect(form(store).tagToOverallError).toEqual({});
  });

  it('validates entries in hierarchy order and stops at the first invalid one', async () => {
    const seen: unknown[] = [];
    registerTestKit({
      validate: async (_target, base, current): Promise<KitExtendValidation> => {
        seen.push(base);
        return current.templateTag === 'fs-shared'
          ? { isValid: false, message: 'tag taken', inputErrors: { targetTag: [{ id: 'tag taken' }] } }
          : { isValid: true, message: '', inputErrors: {} };
      },
    });
    const store = twoServerCluster();
    store.dispatch(extendActions.setExtendTemplateResource({ server: 'n1', tag: 'rep-a' }));
    store.dispatch(extendActions.setExtendTargetServer('n2'));
    store.dispatch(extendActions.setExtendExtractedTags({ hierarchyTags: ['rep-a', 'fs-shared', 'rep-b'] }));
    await store.dispatch(setDefaultKitExtendFormValues.fulfilled(
      { 'rep-a': entry('rep-a'), 'fs-shared': entry('fs-shared'), 'rep-b': entry('rep-b', { targetTag: '' }) }, 'x', {} as never,
    ));
    const result = await store.dispatch(validKitExtendForms());
    expect(validKitExtendForms.rejected.match(result)).toBe(true);
    expect(seen).toEqual([
      { template_sys: 'n1', template_tag: 'rep-a', template_priority: '1', target_priority: '10', switchback: 'INTELLIGENT', tag: 'rep-a-2' },
      { template_sys: 'n1', template_tag: 'fs-shared', template_priority: '1', target_priority: '10', switchback: 'INTELLIGENT', tag: 'fs-shared-2' },
    ]);
    expect(form(store).tagToOverallError).toEqual({
      'fs-shared': { node: 'n2', phase: 'VALIDATE', subTitleId: 'ValidationInvalid', message: 'tag taken', statusCode: 200 },
    });
    expect(form(store).tagToKitFormValue['fs-shared'].errors).toEqual({ targetTag: [{ id: 'tag taken' }] });
    expect(form(store).errorMessage).toBe('ValidationInvalid');
  });

  it.each([
    ['a 400 answer', { status: 400, data: { message: 'refused' } }, 'ValidationInvalid'],
    ['an unreachable node', { fail: 'network' as const }, 'FetchValidationApiFailed'],
  ])('files a failing validation call (%s)', async (_case, answer, subTitleId) => {
    nodes(() => answer);
    const { validateTemplate } = await import('../kitform/templateCalls');
    registerTestKit({
      validate: async (target, base) => {
        await validateTemplate('extend', { arkApp: 'gen', arkType: 'app' }, target, { ...base });
        return { isValid: true, message: '', inputErrors: {} };
      },
    });
    const store = twoServerCluster();
    store.dispatch(extendActions.setExtendTargetServer('n2'));
    store.dispatch(extendActions.setExtendExtractedTags({ hierarchyTags: ['rep-a'] }));
    await store.dispatch(setDefaultKitExtendFormValues.fulfilled({ 'rep-a': entry('rep-a') }, 'x', {} as never));
    await store.dispatch(validKitExtendForms());
    expect(form(store).tagToOverallError['rep-a']).toMatchObject({ phase: 'VALIDATE', subTitleId });
    expect(form(store).errorMessage).toBe('SomeError');
  });
});

describe('extend store: extend and bookkeeping', () => {
  it('sends one hierarchy request to the target and keeps its output', async () => {
    const output = 'extending\n##END#QV#STREAM##\nQvapi-Status-Code: 0\n';
    const fake = nodes(() => ({ data: output }));
    const store = twoServerCluster();
    const body = { template_sys: 'n1', switchback: 'INTELLIGENT', template_priority: 1, target_priority: 10, resource_templates: [{ template_tag: 'rep-a' }] };
    await store.dispatch(extendResource({ server: 'n2', uri: 'resource-hierarchy', body, firstTag: 'rep-a' }));
    expect(fake.sent[0]).toMatchObject({
      method: 'POST', node: 'n2', path: '/resource-hierarchy', timeout: 3_600_000,
      body: { action: 'extend', validate_parameters: false, hierarchy_template: body },
    });
    const state = extendStateSelector(store.getState());
    expect(state.extendFormValue.actionStatus).toBe('SUCCESS');
    expect(state.preProgressEvent).toBe(output);
    expect(state.loading).toBe(false);
  });

  it('is loading from the start of an extend action until one settles', () => {
    const store = twoServerCluster();
    store.dispatch({ type: 'extend_ark/extendResource/pending' });
    expect(extendStateSelector(store.getState()).loading).toBe(true);
    store.dispatch({ type: 'extend_ark/getPriorityDefault/rejected' });
    expect(extendStateSelector(store.getState()).loading).toBe(false);
  });

  it('clears every kind of error at once, and a wizard-level field by an empty list', () => {
    const store = twoServerCluster();
    const a = extendActions;
    store.dispatch(setDefaultKitExtendFormValues.fulfilled({ x: entry('x'), y: entry('y') }, 'r', {} as never));
    store.dispatch(a.setExtendKitFormValueFieldErrors({ templateTag: 'x', field: 'targetTag', source: { id: 'DuplicateValues' } }));
    store.dispatch(a.setExtendCrossErrorGroups([{ x: 'targetTag', y: 'targetTag' }]));
    store.dispatch(a.setExtendFormErrors({ field: 'target_server', errors: [{ id: 'CommpathDoesNotExists' }] }));
    store.dispatch(a.setExtendErrorMessage('ValidationInvalid'));
    store.dispatch(a.setExtendFormErrors({ field: 'target_server', errors: [] }));
    expect(form(store).errors).toEqual({});
    store.dispatch(a.setExtendFormErrors({ field: 'target_priority', errors: [{ id: 'SameValueError' }] }));
    store.dispatch(a.clearExtendError());
    expect(form(store)).toMatchObject({ errors: {}, crossErrorGroups: [], tagToOverallError: {} });
    expect(form(store).errorMessage).toBeUndefined();
    expect(form(store).tagToKitFormValue.x.errors).toEqual({});
  });

  it('lets editing one of two equal target tags clear the error on both', () => {
    const store = twoServerCluster();
    const a = extendActions;
    store.dispatch(setDefaultKitExtendFormValues.fulfilled({ x: entry('x', { targetTag: 'same' }), y: entry('y', { targetTag: 'same' }) }, 'r', {} as never));
    store.dispatch(a.setExtendKitFormValueErrors({ x: { targetTag: [{ id: 'DuplicateValues' }] }, y: { targetTag: [{ id: 'DuplicateValues' }] } }));
    store.dispatch(a.setExtendCrossErrorGroups([{ x: 'targetTag', y: 'targetTag' }]));
    store.dispatch(a.setExtendErrorMessage('ValidationInvalid'));
    store.dispatch(a.setExtendKitFormValue({ templateTag: 'x', changes: { targetTag: 'other' } }));
    expect(form(store).tagToKitFormValue.y.errors).toEqual({});
    expect(form(store).crossErrorGroups).toEqual([]);
    expect(form(store).errorMessage).toBeUndefined();
  });
});

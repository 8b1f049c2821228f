import { ApiError, ApiValidationError } from '../../core/api/errors';
import { installFakeNodes } from '../../test/fakeNodes';
import { initializeStore } from '../../core/store/rootReducer';
import { createAppStore } from '../../core/store/store';
import {
  addValidationWarning, asyncUpdateFormAndChoices, createFormStateSelector, createResource, setFormValue, validCreateResource,
} from './createFormSlice';

let restore: () => void = () => undefined;
afterEach(() => restore());

/** An update whose answer the test releases, and which fails when aborted, as a request would. */
function controllableUpdate(answer: { formValue?: Record<string, unknown>; choices?: Record<string, unknown[]> }) {
  let release: () => void = () => undefined;
  const updateFunc = (signal: AbortSignal) => new Promise<typeof answer>((resolve, reject) => {
    signal.addEventListener('abort', () => reject(new Error('canceled')));
    release = () => resolve(answer);
  });
  return { updateFunc, release: () => release() };
}

describe('create form store', () => {
  it('merges a dependent update and keeps the fields it does not return', async () => {
    const store = createAppStore();
    store.dispatch(setFormValue({ ipaddr: '10.0.0.1', netmask: '', tag: 't' }));
    await store.dispatch(asyncUpdateFormAndChoices({
      server: 'n1', formName: 'netmask',
      updateFunc: async () => ({ formValue: { netmask: '255.255.255.0' }, choices: { netmask: ['255.255.255.0'] } }),
    }));
    expect(createFormStateSelector(store.getState()).formValue).toEqual({ ipaddr: '10.0.0.1', netmask: '255.255.255.0', tag: 't' });
    expect(createFormStateSelector(store.getState()).choices).toEqual({ netmask: ['255.255.255.0'] });
    expect(createFormStateSelector(store.getState()).loading).toBe(0);
  });

  it('never merges an aborted update, reports nothing for it, and keeps the newer answer', async () => {
    const store = createAppStore();
    const older = controllableUpdate({ formValue: { netmask: 'old' } });
    const newer = controllableUpdate({ formValue: { netmask: 'new' } });
    const first = store.dispatch(asyncUpdateFormAndChoices({ server: 'n1', formName: 'netmask', updateFunc: older.updateFunc }));
    expect(createFormStateSelector(store.getState()).loading).toBe(1);
    first.abort();
    const second = store.dispatch(asyncUpdateFormAndChoices({ server: 'n1', formName: 'netmask', updateFunc: newer.updateFunc }));
    newer.release();
    older.release();
    await Promise.allSettled([first, second]);
    expect(createFormStateSelector(store.getState()).formValue).toEqual({ netmask: 'new' });
    expect(store.getState().notifications.formError).toEqual({});
    expect(store.getState().notifications.error).toEqual([]);
    expect(createFormStateSelector(store.getState()).loading).toBe(0);
  });

  it('files a failed update as a form error under its form name and leaves the form', async () => {
    const store = createAppStore();
    store.dispatch(setFormValue({ netmask: 'kept' }));
    await store.dispatch(asyncUpdateFormAndChoices({
      server: 'n1', formName: 'netmask', updateFunc: async () => { throw new ApiError(500, 'boom'); },
    }));
    expect(createFormStateSelector(store.getState()).formValue).toEqual({ netmask: 'kept' });
    expect(store.getState().notifications.formError).toEqual({
      netmask: [{ name: 'CommonApiFailed', message: 'Code: 500\n Message: boom', node: 'n1' }],
    });
  });

  it.each([
    ['valid answer', async () => ({ isValid: true, message: '', parameters: { tag: { is_valid: 'valid', message: '', warning: 'careful' } } }),
      'fulfilled', { isValid: true, message: '' }, [], 1],
    ['400 with a body', async () => { throw new ApiValidationError('bad', { is_valid: 'warning', message: 'm', parameters: {} }); },
      'rejected', { isValid: false, message: 'm', is_valid: 'warning' }, ['ValidationInvalid'], 0],
    ['400 without a body', async () => { throw new ApiValidationError('bad', 'text'); },
      'rejected', { isValid: false, message: 'Unknown error' }, ['ValidationInvalid'], 0],
    ['network failure', async () => { throw new Error('Network Error'); },
      'rejected', { isValid: false, message: 'Unknown error' }, ['UnknownError'], 0],
  ] as const)('validation: %s', async (_name, validAPIRequestFunc, outcome, result, errors, warnings) => {
    const store = createAppStore();
    const action = await store.dispatch(validCreateResource({ server: 'n1', validAPIRequestFunc: validAPIRequestFunc as never }));
    expect(action.meta.requestStatus).toBe(outcome);
    expect(createFormStateSelector(store.getState()).validationResult).toMatchObject(result);
    expect(createFormStateSelector(store.getState()).validating).toBe(0);
    expect(store.getState().notifications.error.map((e) => e.name)).toEqual(errors);
    expect(createFormStateSelector(store.getState()).warnings).toHaveLength(warnings);
  });

  it('lists an equal warning once', () => {
    const store = createAppStore();
    const warning = { node: 'n1', parameter: 'p', title: 'ValidationWarning', message: 'w' };
    store.dispatch(addValidationWarning(warning));
    store.dispatch(addValidationWarning({ ...warning }));
    store.dispatch(addValidationWarning({ ...warning, message: 'other' }));
    expect(createFormStateSelector(store.getState()).warnings).toHaveLength(2);
  });

  it('creates with the kit fields, streams the output and reads failure from the status line', async () => {
    const fake = installFakeNodes(() => ({ data: 'creating\n##END#QV#STREAM##\nQvapi-Status-Code: 1\n' }));
    restore = fake.restore;
    const store = createAppStore();
    const action = await store.dispatch(createResource({
      server: 'n1', application: 'gen', resource: 'app', createAPIRequestFunc: () => ({ tag: 'web', switchback: 'INTELLIGENT' }),
    }));
    expect(action.payload).toContain('creating');
    expect(fake.sent[0]).toMatchObject({
      method: 'POST', path: '/resource', timeout: 3_600_000,
      body: { action: 'create', validate_parameters: false, resource_template: { application: 'gen', resource: 'app', tag: 'web', switchback: 'INTELLIGENT' } },
    });
    expect(createFormStateSelector(store.getState()).error).toBe(true);
    expect(store.getState().notifications.error).toEqual([]);
  });
});

describe('the injected create form slice', () => {
  it('counts pending create_ark requests as loading, and the sign-out reset clears it', () => {
    const store = createAppStore();
    store.dispatch({ type: 'create_ark/createResource/pending' });
    store.dispatch(setFormValue({ tag: 'web' }));
    expect(createFormStateSelector(store.getState())).toMatchObject({ loading: 1, formValue: { tag: 'web' } });
    store.dispatch({ type: 'create_ark/createResource/rejected' });
    expect(createFormStateSelector(store.getState()).loading).toBe(0);
    store.dispatch(initializeStore());
    expect(store.getState().ark).toEqual(createFormStateSelector(createAppStore().getState()));
    expect(store.getState().ark?.formValue).toEqual({});
  });
});

describe('form step set-up', () => {
  it('sets a step up once, merges its values and reports a returned error while still opening', async () => {
    const { enterFormStep } = await import('./stepSetUp');
    const store = createAppStore();
    const setUpForm = vi.fn(async () => ({ formValue: { tag: 'web' }, choices: { device: ['eth0'] }, error: new ApiError(500, 'partial') }));
    await store.dispatch(enterFormStep('required', setUpForm, 'n1'));
    await store.dispatch(enterFormStep('required', setUpForm, 'n1'));
    expect(setUpForm).toHaveBeenCalledTimes(1);
    expect(createFormStateSelector(store.getState())).toMatchObject({ formValue: { tag: 'web' }, choices: { device: ['eth0'] }, loading: 0 });
    expect(createFormStateSelector(store.getState()).initialized.required).toBe('INITIALIZED');
    expect(store.getState().notifications.error.map((e) => e.name)).toEqual(['FetchValueFailed']);
  });

  it('marks a failed set-up as ERROR and runs it again on the next entry', async () => {
    const { enterFormStep } = await import('./stepSetUp');
    const store = createAppStore();
    const setUpForm = vi.fn().mockRejectedValueOnce(new Error('Network Error')).mockResolvedValueOnce({ formValue: {}, choices: {} });
    await store.dispatch(enterFormStep('options', setUpForm, 'n1'));
    expect(createFormStateSelector(store.getState()).initialized.options).toBe('ERROR');
    await store.dispatch(enterFormStep('options', setUpForm, 'n1'));
    expect(createFormStateSelector(store.getState()).initialized.options).toBe('INITIALIZED');
    expect(setUpForm).toHaveBeenCalledTimes(2);
  });
});

// The node calls behind the listener's required step: the configuration files, then the
// listeners and executable paths of the chosen file, then the owner of the chosen path.
import { getTemplateChoices, getTemplateDefault } from '../../operations/kitform/templateCalls';
import type { Choices, SetUpResult } from '../../operations/kitform/types';
import { LISTENER_ID, configFileChoices, textList } from './listenerRules';

type Form = Record<string, unknown>;
const text = (value: unknown) => (typeof value === 'string' ? value : '');

/** The listener user of a path: an empty answer or a failure leaves it to the administrator. */
export async function loadUser(server: string, exeDir: string, signal?: AbortSignal): Promise<{ formValue: Form; error?: unknown }> {
  try {
    const user = text(await getTemplateDefault('create', LISTENER_ID, 'user', server, { exe_dir: exeDir }, signal));
    return { formValue: { user, editableUser: user === '' } };
  } catch (error) {
    if (signal?.aborted) throw error;
    return { formValue: { user: '', editableUser: true }, error };
  }
}

/** The listeners and paths of a file (in parallel); the current path stays if offered, else the first; then its user. */
export async function loadForConfigFile(server: string, configFile: string, form: Form, signal?: AbortSignal):
Promise<{ formValue: Form; choices: Choices; error?: unknown }> {
  const query = { config_file: configFile };
  const [listeners, paths] = await Promise.all([
    getTemplateChoices('create', LISTENER_ID, 'listener', server, query, signal),
    getTemplateChoices('create', LISTENER_ID, 'exe_dir', server, query, signal),
  ]);
  const offeredPaths = paths.map(String);
  const exeDir = offeredPaths.includes(text(form.exe_dir)) ? text(form.exe_dir) : offeredPaths[0] ?? '';
  const chosen = textList(form.listener).filter((name) => listeners.map(String).includes(name));
  const formValue: Form = { listener: chosen, exe_dir: exeDir };
  const choices: Choices = { listener: listeners, exe_dir: paths };
  if (exeDir === '') return { formValue: { ...formValue, user: '', editableUser: true }, choices };
  const user = await loadUser(server, exeDir, signal);
  return { formValue: { ...formValue, ...user.formValue }, choices, error: user.error };
}

/** Set-up of the required step: without a known configuration file the step stops at the typed file. */
export async function setUpListenerRequired(server: string, form: Form): Promise<SetUpResult> {
  const files = configFileChoices(await getTemplateChoices('create', LISTENER_ID, 'config_file', server, {}));
  if (files.length === 0) return { formValue: form, choices: { config_file: [] } };
  const configFile = files.includes(text(form.config_file)) ? text(form.config_file) : files[0];
  const loaded = await loadForConfigFile(server, configFile, form);
  return {
    formValue: { ...form, config_file: configFile, ...loaded.formValue },
    choices: { config_file: files, ...loaded.choices },
    error: loaded.error,
  };
}

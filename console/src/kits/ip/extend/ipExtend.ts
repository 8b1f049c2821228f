// The IP address kit's part of the extend wizard: the entry's defaults from the target, the
// related-field refresh, validation and the cross check between the hierarchy's IP resources.
import { getTemplateChoices, getTemplateDefault, validateTemplate } from '../../../operations/kitform/templateCalls';
import { isIPAddress } from '../../../operations/kitform/fieldRules';
import type { ExtendBaseParameters, FieldErrors, KitExtendFormValue, KitExtendValidation } from '../../../operations/kitform/types';
import { isValidAnswer } from '../../../operations/kitform/types';
import {
  IP_ID, REAL_IP, extendEntryComplete, extendValidationFields, isInvalidAddressFailure, type IpExtendEntry,
} from '../ipRules';

const text = (value: unknown) => (value === undefined || value === null ? '' : String(value));

/** A netmask lookup the node refuses for the address gives nothing instead of an error. */
async function orEmpty<T>(lookup: Promise<T>, empty: T): Promise<T> {
  try {
    return await lookup;
  } catch (failure) {
    if (isInvalidAddressFailure(failure)) return empty;
    throw failure;
  }
}

const netmaskDefault = (target: string, ipaddr: string) =>
  orEmpty(getTemplateDefault('extend', IP_ID, 'netmask', target, { ipaddr }).then(text), '');
const netmaskChoices = (target: string, ipaddr: string) =>
  orEmpty(getTemplateChoices('extend', IP_ID, 'netmask', target, { ipaddr }).then((list) => list.map(String)), [] as string[]);
const deviceQuery = (ipaddr: string, netmask: string) => (netmask === '' ? { ipaddr } : { ipaddr, netmask });

export async function createIpExtendDefault(templateServer: string, templateTag: string, targetServer: string): Promise<IpExtendEntry> {
  const query = { template_sys: templateServer, template_tag: templateTag };
  const targetTag = text(await getTemplateDefault('extend', IP_ID, 'tag', targetServer, query));
  const address = text(await getTemplateDefault('extend', IP_ID, 'ipaddr', targetServer, query));
  const realip = address === REAL_IP;
  const entry: IpExtendEntry = {
    arkId: IP_ID, templateTag, errors: {}, targetTag, ipaddr: realip ? '' : address, realip, netmask: '', device: '',
    defaults: { targetTag, ipaddr: realip ? '' : address }, choices: { device: [], netmask: [] },
  };
  if (!realip && address === '') return entry;

  if (!realip) {
    const [mask, masks] = await Promise.all([netmaskDefault(targetServer, address), netmaskChoices(targetServer, address)]);
    entry.netmask = mask;
    entry.defaults = { ...entry.defaults, netmask: mask };
    entry.choices = { ...entry.choices, netmask: masks };
  }
  const ipaddr = realip ? REAL_IP : address;
  const [device, devices] = await Promise.all([
    realip ? Promise.resolve('') : getTemplateDefault('extend', IP_ID, 'device', targetServer, deviceQuery(ipaddr, entry.netmask)).then(text),
    getTemplateChoices('extend', IP_ID, 'device', targetServer, deviceQuery(ipaddr, entry.netmask)).then((list) => list.map(String)),
  ]);
  entry.device = device;
  entry.defaults = { ...entry.defaults, device };
  entry.choices = { ...entry.choices, device: devices };
  // A real IP has no default interface: the administrator picks the target's own.
  if (realip) entry.errors = { device: [{ id: 'ValueIsRequired' }] };
  return entry;
}

/** Fields to refresh after `changedField` changed; fetched values come back as values and as `defaults`. */
export async function updatedIpRelatedFields(
  templateServer: string, targetServer: string, entry: KitExtendFormValue, changedField: string,
): Promise<Partial<KitExtendFormValue> | undefined> {
  const current = entry as IpExtendEntry;
  if (!current.realip && current.ipaddr === '') return undefined;
  const values: Record<string, unknown> = {};
  const choices: Record<string, unknown[]> = {};
  let netmask = current.netmask;
  const addressChanged = changedField === 'ipaddr' || changedField === 'realip';

  if (addressChanged && !current.realip) {
    choices.netmask = await netmaskChoices(targetServer, current.ipaddr);
    if (netmask === '') {
      netmask = await netmaskDefault(targetServer, current.ipaddr);
      values.netmask = netmask;
    }
  }
  const netmaskUsable = current.realip || (netmask !== '' && isIPAddress(netmask));
  if (netmaskUsable && (addressChanged || changedField === 'netmask')) {
    const ipaddr = current.realip ? REAL_IP : current.ipaddr;
    const query = deviceQuery(ipaddr, current.realip ? '' : netmask);
    choices.device = (await getTemplateChoices('extend', IP_ID, 'device', targetServer, query)).map(String);
    if (current.device === '' && !current.realip) values.device = text(await getTemplateDefault('extend', IP_ID, 'device', targetServer, query));
  }
  if (current.targetTag === '') {
    values.targetTag = text(await getTemplateDefault('extend', IP_ID, 'tag', targetServer,
      { template_sys: templateServer, template_tag: current.templateTag }));
  }
  const errors: FieldErrors = { ...current.errors };
  for (const field of Object.keys(values)) delete errors[field];
  return { ...values, errors, defaults: values, choices };
}

export async function validateIpExtend(targetServer: string, base: ExtendBaseParameters, entry: KitExtendFormValue): Promise<KitExtendValidation> {
  const current = entry as IpExtendEntry;
  if (!extendEntryComplete(current)) return { isValid: false, message: '', inputErrors: {} };
  const answer = await validateTemplate('extend', IP_ID, targetServer, { ...base, ...extendValidationFields(current) });
  return { isValid: isValidAnswer(answer.is_valid), message: answer.message ?? '', inputErrors: {} };
}

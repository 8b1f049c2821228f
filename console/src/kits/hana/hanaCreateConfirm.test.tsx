import { uiActions } from '../../core/shell/uiSlice';
import { createAppStore } from '../../core/store/store';
import { CREATE_STEP } from '../../operations/kitform/CreateStepButtons';
import { createFormActions } from '../../operations/kitform/createFormSlice';
import { renderWithApp } from '../../test/renderWithApp';
import { shapeCreateComponents } from '../shape/create/shapeCreateSteps';
import { HANA_SHAPE } from './hanaShape';

it.each([
  ['no IP resource', '', 'None'],
  ['an IP resource', 'ip-10.1.2.60', 'ip-10.1.2.60'],
])('the HANA create confirm step shows %s as the node gets it', (_what, ipResource, shown) => {
  const store = createAppStore();
  store.dispatch(uiActions.setResourceCreateForm({ server: 'n1', activeStep: CREATE_STEP.CONFIRM }));
  store.dispatch(createFormActions.updateFormValueAndChoices({
    formValue: { sid: 'HDB', instance: 'HDB00', local_recovery: 'Enable', ip_resource: ipResource, tag: 'SAPHANA-HDB_HDB00', switchback: 'INTELLIGENT' },
  }));
  const Confirm = shapeCreateComponents(HANA_SHAPE).confirm.component;
  renderWithApp(<Confirm />, store);
  expect(document.getElementById('hanaConfirm_ip_resource')?.textContent).toBe(shown);
  // The rows in their order, the IP resource last.
  const rows = [...document.querySelectorAll('[id^="hanaConfirm_"]')].map((row) => row.id).filter((id) => /^hanaConfirm_[a-z_]+$/.test(id));
  expect(rows).toEqual(['hanaConfirm_server', 'hanaConfirm_kit', 'hanaConfirm_sid', 'hanaConfirm_instance', 'hanaConfirm_local_recovery',
    'hanaConfirm_tag', 'hanaConfirm_switchback', 'hanaConfirm_ip_resource']);
});

// Next of the Oracle option step: held back only while a user is given without its password;
// an empty tag, say, goes to the node's validation, which decides.
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import {
  createFormChangedSelector, createFormLoadingSelector, createFormServerSelector, createFormValueSelector,
} from '../../operations/kitform/accessors';
import { CreateStepButtons } from '../../operations/kitform/CreateStepButtons';
import { validateStep } from '../shape';
import { ORACLE_SHAPE } from './oracleShape';
import { oracleOptionParameters, oracleOptionsNextDisabled } from './oracleRules';

export function OracleOptionsActions() {
  const dispatch = useAppDispatch();
  const form = useAppSelector(createFormValueSelector) as Record<string, unknown>;
  const server = useAppSelector(createFormServerSelector);
  const changed = useAppSelector(createFormChangedSelector);
  const loading = useAppSelector(createFormLoadingSelector);
  return (
    <CreateStepButtons
      validNext={() => !changed && !loading && !oracleOptionsNextDisabled(form)}
      preNextValidation={() => validateStep(dispatch, ORACLE_SHAPE, server, oracleOptionParameters(form))}
    />
  );
}
